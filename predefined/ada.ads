package Ada is
   pragma Pure (Ada);
end Ada;
