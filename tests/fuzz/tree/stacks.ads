generic
   type Element is private;
   Size : Positive := 16;
package Stacks is
   procedure Push (Item : Element);
   function Pop return Element;
end Stacks;
