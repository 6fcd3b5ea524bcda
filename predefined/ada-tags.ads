package Ada.Tags is

   type Tag is private;

   function Expanded_Name (T : Tag) return String;
   function External_Tag (T : Tag) return String;
   function Internal_Tag (External : String) return Tag;

   Tag_Error : exception;

private

   type Tag is mod 2 ** 64;

end Ada.Tags;
