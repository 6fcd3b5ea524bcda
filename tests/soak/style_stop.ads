--> Style : Quillmoor
package style_stop is
   X : Integer;
end style_stop;
