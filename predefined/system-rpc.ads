with Ada.Streams;
package System.RPC is

   type Partition_Id is range 0 .. 63;

   Communication_Error : exception;

   type Params_Stream_Type (
      Initial_Size : Ada.Streams.Stream_Element_Count) is new
      Ada.Streams.Root_Stream_Type with private;

   procedure Read (
      Stream : in out Params_Stream_Type;
      Item : out Ada.Streams.Stream_Element_Array;
      Last : out Ada.Streams.Stream_Element_Offset);

   procedure Write (
      Stream : in out Params_Stream_Type;
      Item : in Ada.Streams.Stream_Element_Array);

   procedure Do_RPC (
      Partition  : in Partition_Id;
      Params     : access Params_Stream_Type;
      Result     : access Params_Stream_Type);

   procedure Do_APC (
      Partition  : in Partition_Id;
      Params     : access Params_Stream_Type);

   type RPC_Receiver is access procedure (
      Params     : access Params_Stream_Type;
      Result     : access Params_Stream_Type);

   procedure Establish_RPC_Receiver (
      Partition : in Partition_Id;
      Receiver  : in RPC_Receiver);

private

   type Params_Stream_Type (
      Initial_Size : Ada.Streams.Stream_Element_Count) is new
      Ada.Streams.Root_Stream_Type with record
         Count : Ada.Streams.Stream_Element_Count := 0;
      end record;

end System.RPC;
