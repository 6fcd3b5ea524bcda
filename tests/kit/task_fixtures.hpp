// Sources shared by the tests of task units (parser, parse dump, server).
#pragma once

#include <string>

namespace Kit {

// A task type is two objects (the type and its declaration): a
// discriminant seen only in the body, homograph entries, a family by a
// range and one by a type, and accepts of each.
inline const std::string Task_Two_Objects =
    "procedure M is\n"
    "   type Index is range 1 .. 3;\n"
    "   task type T (D : Integer) is\n"
    "      entry E (X : Integer);\n"
    "      entry E (X : Float);\n"
    "      entry F (1 .. 10) (X : Integer);\n"
    "      entry G (Index);\n"
    "   end T;\n"
    "   W : T;\n"
    "   Y : Integer := D;\n"
    "   task body T is\n"
    "   begin\n"
    "      accept E (X : Integer) do Y := X + D; end E;\n"
    "      accept F (1) (X : Integer);\n"
    "      accept G (2);\n"
    "   end T;\n"
    "begin\n"
    "   null;\n"
    "end M;\n";

}  // namespace Kit
