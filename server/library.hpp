// Package Library: the library of compilation units that the server keeps in
// memory. This part holds the library's mode and the two operations that
// start it afresh: Initialize for a language mode, and Clear.
#pragma once

#include "declarations/ada_95-token-data-unit_trees.hpp"
#include "source/keywords.hpp"

namespace Library {

// Every unit name that a load has reached, ordered by expanded name; null
// while the library is empty.
inline Ada_95::Token::Data::Unit_Trees::Tree Unit_Tree = nullptr;

// The language mode of the last Initialize; every parse runs in it.
inline Language_Mode Mode = 0;

// Prepares the library for analyses in Mode: the reserved words and attribute
// names of the mode, and the predefined environment. Loaded units stay.
void Initialize(Language_Mode Mode);

// Drops every unit and all analysis storage: the name tables and both pools
// are reset, and the unit tree is emptied.
void Clear();

}  // namespace Library
