with Stacks;
package Int_Stacks is new Stacks (Integer, 32);
