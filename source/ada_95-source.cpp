/*
 * Keeps the name storage of source objects. The heap constructor copies the name with a trailing
 * zero and owns the copy. The pool constructor only refers to a name already placed in a pool and
 * leaves owned_name_ null, which is what Is_Pool_Copy tests.
 */
#include "source/ada_95-source.hpp"

#include <cstring>

namespace Ada_95::Source {

namespace {

std::int32_t Length_Of(std::string_view Name) {
  if (Name.size() > static_cast<std::size_t>(INT32_MAX)) {
    throw Constraint_Error("Ada_95.Source: name too long");
  }
  return static_cast<std::int32_t>(Name.size());
}

}  // namespace

Object::Object(std::string_view Name) : name_length_(Length_Of(Name)) {
  owned_name_ = new char[Name.size() + 1];
  if (!Name.empty()) std::memcpy(owned_name_, Name.data(), Name.size());
  owned_name_[Name.size()] = '\0';
  name_ = owned_name_;
}

Object::Object(In_Pool, std::string_view Name) : name_(Name.data()), name_length_(Length_Of(Name)) {}

Object::~Object() { delete[] owned_name_; }

}  // namespace Ada_95::Source
