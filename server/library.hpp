// Package Library: the unit library.
//
// The model declares what it needs of the library (its per-unit record
// Library_Entry, the lookups Unit_For and Spec_Unit_For, the installable
// Unit_Lookup) in declarations/ada_95-token-data-library.hpp; this package
// implements it and makes those names its own.
//
// Initialize and Clear start the library afresh: the server calls them when
// a client sets a new search path.
#pragma once

#include "declarations/ada_95-token-data-library.hpp"
#include "source/keywords.hpp"

namespace Library {

namespace Data = Ada_95::Token::Data;

// The model's view of the library, under the library's names.
using Data::Library::Ada_Exceptions_Unit;
using Data::Library::Ada_Tags_Unit;
using Data::Library::Install;
using Data::Library::Library_Entry;
using Data::Library::Spec_Unit_For;
using Data::Library::Standard_Unit;
using Data::Library::System_Unit;
using Data::Library::Unit_For;
using Data::Library::Unit_Lookup;

// Every unit name that a load has reached, ordered by expanded name
// (Data::Unit_Trees); null while the library is empty.
inline Data::Unit_Trees::Node* Unit_Tree = nullptr;

// The language mode of the last Initialize; every parse runs in it.
inline Language_Mode Mode = 0;

// Prepares the library for analyses in Mode: the reserved words and attribute
// names of the mode (the name table must be empty), and the predefined
// environment. Loaded units stay.
void Initialize(Language_Mode Mode);

// Drops every unit and all analysis storage: the parser's last operand type
// and the predefined environment are forgotten, the name tables and both
// pools are reset, and the unit tree is emptied. The vocabulary of Mode is
// then entered again, so files can be lexed after a clear (Initialize enters
// it afresh for its own mode).
void Clear();

}  // namespace Library
