// Package Keywords: the vocabulary that the lexer recognises by identity.
//
// Initialize enters the reserved words and the attribute designators into the
// empty name table so that each receives a fixed identity:
//   - the reserved word of Lexeme_Kind k has the identity k + 1 (1 .. 72);
//   - the attribute designator of Attribute_Kind a has a + 69 (69 .. 198):
//     for a = 0 .. 3 the reserved word's (range, access, delta, digits), for
//     4 .. 61 the one word's, for 62 .. 129 the sequence identity of its words;
//   - the 59 words first met in the designators 62 .. 129 get 260 .. 318;
//     199 .. 259 are never issued;
//   - afterwards the generator runs its shift register from Id_Base 318, so
//     the first identity of a source word is 320.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// 0: the 69 reserved words of Ada 95 and the attributes 0 .. 53, 100 .. 129;
// 1: also the attributes 54 .. 99; 2: also the reserved words interface,
// overriding and synchronized.
using Language_Mode = std::uint8_t;
inline constexpr Language_Mode Last_Language_Mode = 2;

// The kind of every lexical token: 0 .. 71 reserved words, 72 .. 98
// delimiters, then attribute, identifier, four literal kinds and error.
enum class Lexeme_Kind : std::uint8_t {
  IS_INTERFACE = 0,
  IS_OVERRIDING = 1,
  IS_SYNCHRONIZED = 2,
  IS_IN = 3,
  IS_END = 4,
  IS_IS = 5,
  IS_IF = 6,
  IS_RETURN = 7,
  IS_WHEN = 8,
  IS_OUT = 9,
  IS_PROCEDURE = 10,
  IS_THEN = 11,
  IS_BEGIN = 12,
  IS_WITH = 13,
  IS_FUNCTION = 14,
  IS_RAISE = 15,
  IS_RENAMES = 16,
  IS_OTHERS = 17,
  IS_PACKAGE = 18,
  IS_EXCEPTION = 19,
  IS_CONSTANT = 20,
  IS_LOOP = 21,
  IS_TYPE = 22,
  IS_NEW = 23,
  IS_RECORD = 24,
  IS_ELSE = 25,
  IS_NULL = 26,
  IS_CASE = 27,
  IS_OR = 28,
  IS_FOR = 29,
  IS_NOT = 30,
  IS_AND = 31,
  IS_ALL = 32,
  IS_PRIVATE = 33,
  IS_SUBTYPE = 34,
  IS_ELSIF = 35,
  IS_BODY = 36,
  IS_DECLARE = 37,
  IS_USE = 38,
  IS_WHILE = 39,
  IS_ARRAY = 40,
  IS_OF = 41,
  IS_EXIT = 42,
  IS_ACCEPT = 43,
  IS_AT = 44,
  IS_PRAGMA = 45,
  IS_ENTRY = 46,
  IS_DO = 47,
  IS_SELECT = 48,
  IS_ABSTRACT = 49,
  IS_GENERIC = 50,
  IS_TASK = 51,
  IS_DELAY = 52,
  IS_ALIASED = 53,
  IS_LIMITED = 54,
  IS_MOD = 55,
  IS_XOR = 56,
  IS_TERMINATE = 57,
  IS_REVERSE = 58,
  IS_PROTECTED = 59,
  IS_ABS = 60,
  IS_REM = 61,
  IS_SEPARATE = 62,
  IS_TAGGED = 63,
  IS_ABORT = 64,
  IS_REQUEUE = 65,
  IS_UNTIL = 66,
  IS_GOTO = 67,
  IS_RANGE = 68,
  IS_ACCESS = 69,
  IS_DELTA = 70,
  IS_DIGITS = 71,
  SEMICOLON = 72,
  PERIOD = 73,
  COMMA = 74,
  ASSIGNMENT = 75,
  ASSOCIATION = 76,
  EQUAL = 77,
  NOT_EQUAL = 78,
  GREATER = 79,
  GREATER_OR_EQUAL = 80,
  LESS = 81,
  LESS_OR_EQUAL = 82,
  AMPERSAND = 83,
  PLUS = 84,
  MINUS = 85,
  ASTERISK = 86,
  SLASH = 87,
  LEFT_PARENTHESIS = 88,
  RIGHT_PARENTHESIS = 89,
  EXPONENTIATION = 90,
  COLON = 91,
  APOSTROPHE = 92,
  VERTICAL_LINE = 93,
  QUOTE = 94,
  RANGE_DELIMITER = 95,
  UNCONSTRAINED = 96,
  START_LABEL = 97,
  END_LABEL = 98,
  ATTRIBUTE = 99,
  IDENTIFIER = 100,
  CHARACTER_LITERAL = 101,
  INTEGER_LITERAL = 102,
  REAL_LITERAL = 103,
  STRING_LITERAL = 104,
  ERROR = 105,
};

// The attribute designators that the lexer recognises.
enum class Attribute_Kind : std::uint8_t {
  IS_RANGE = 0,
  IS_ACCESS = 1,
  IS_DELTA = 2,
  IS_DIGITS = 3,
  IS_IMAGE = 4,
  IS_FIRST = 5,
  IS_LAST = 6,
  IS_LENGTH = 7,
  IS_VALUE = 8,
  IS_POS = 9,
  IS_VAL = 10,
  IS_POSITION = 11,
  IS_ADDRESS = 12,
  IS_SIZE = 13,
  IS_CLASS = 14,
  IS_TAG = 15,
  IS_VERSION = 16,
  IS_WIDTH = 17,
  IS_WRITE = 18,
  IS_VALID = 19,
  IS_SUCC = 20,
  IS_OUTPUT = 21,
  IS_READ = 22,
  IS_INPUT = 23,
  IS_PRED = 24,
  IS_IDENTITY = 25,
  IS_MAX = 26,
  IS_AFT = 27,
  IS_BASE = 28,
  IS_CALLER = 29,
  IS_FORE = 30,
  IS_MIN = 31,
  IS_COMPOSE = 32,
  IS_ALIGNMENT = 33,
  IS_FRACTION = 34,
  IS_CALLABLE = 35,
  IS_MACHINE = 36,
  IS_TRUNCATION = 37,
  IS_MODEL = 38,
  IS_SMALL = 39,
  IS_TERMINATED = 40,
  IS_CEILING = 41,
  IS_ROUNDING = 42,
  IS_ADJACENT = 43,
  IS_CONSTRAINED = 44,
  IS_DEFINITE = 45,
  IS_DENORM = 46,
  IS_EXPONENT = 47,
  IS_FLOOR = 48,
  IS_MODULUS = 49,
  IS_REMAINDER = 50,
  IS_ROUND = 51,
  IS_SCALE = 52,
  IS_SCALING = 53,
  IS_BIT = 54,
  IS_EMAX = 55,
  IS_IMG = 56,
  IS_TICK = 57,
  IS_LARGE = 58,
  IS_ELABORATED = 59,
  IS_EPSILON = 60,
  IS_MANTISSA = 61,
  IS_ABORT_SIGNAL = 62,
  IS_ADDRESS_SIZE = 63,
  IS_ASM_INPUT = 64,
  IS_ASM_OUTPUT = 65,
  IS_AST_ENTRY = 66,
  IS_BIT_POSITION = 67,
  IS_CODE_ADDRESS = 68,
  IS_DEFAULT_BIT_ORDER = 69,
  IS_ELAB_BODY = 70,
  IS_ELAB_SPEC = 71,
  IS_ENUM_REP = 72,
  IS_FIXED_VALUE = 73,
  IS_HAS_ACCESS_VALUE = 74,
  IS_HAS_DISCRIMINANTS = 75,
  IS_INTEGER_VALUE = 76,
  IS_MACHINE_SIZE = 77,
  IS_MAX_INTERRUPT_PRIORITY = 78,
  IS_MAX_PRIORITY = 79,
  IS_MAXIMUM_ALIGNMENT = 80,
  IS_MECHANISM_CODE = 81,
  IS_NULL_PARAMETER = 82,
  IS_OBJECT_SIZE = 83,
  IS_PASSED_BY_REFERENCE = 84,
  IS_RANGE_LENGTH = 85,
  IS_SAFE_EMAX = 86,
  IS_SAFE_LARGE = 87,
  IS_STORAGE_UNIT = 88,
  IS_TARGET_NAME = 89,
  IS_TO_ADDRESS = 90,
  IS_TYPE_CLASS = 91,
  IS_UET_ADDRESS = 92,
  IS_UNCONSTRAINED_ARRAY = 93,
  IS_UNIVERSAL_LITERAL_STRING = 94,
  IS_UNRESTRICTED_ACCESS = 95,
  IS_VADS_SIZS = 96,
  IS_VALUE_SIZE = 97,
  IS_WCHAR_T_SIZE = 98,
  IS_WORD_SIZE = 99,
  IS_FIRST_BIT = 100,
  IS_UNCHECKED_ACCESS = 101,
  IS_LAST_BIT = 102,
  IS_STORAGE_SIZE = 103,
  IS_STORAGE_POOL = 104,
  IS_COMPONENT_SIZE = 105,
  IS_BIT_ORDER = 106,
  IS_BODY_VERSION = 107,
  IS_COPY_SIGN = 108,
  IS_EXTERNAL_TAG = 109,
  IS_LEADING_PART = 110,
  IS_MACHINE_EMAX = 111,
  IS_MACHINE_EMIN = 112,
  IS_MACHINE_MANTISSA = 113,
  IS_MACHINE_OVERFLOWS = 114,
  IS_MACHINE_RADIX = 115,
  IS_MACHINE_ROUNDS = 116,
  IS_MAX_SIZE_IN_STORAGE_ELEMENTS = 117,
  IS_MODEL_EMIN = 118,
  IS_MODEL_EPSILON = 119,
  IS_MODEL_MANTISSA = 120,
  IS_MODEL_SMALL = 121,
  IS_PARTITION_ID = 122,
  IS_SAFE_FIRST = 123,
  IS_SAFE_LAST = 124,
  IS_SIGNED_ZEROS = 125,
  IS_UNBIASED_ROUNDING = 126,
  IS_WIDE_IMAGE = 127,
  IS_WIDE_VALUE = 128,
  IS_WIDE_WIDTH = 129,
};

namespace Keywords {

inline constexpr int Reserved_Word_Count = 72;
inline constexpr int Attribute_Count = 130;
inline constexpr std::int32_t First_Attribute_Id = 69;  // identity of Attribute_Kind 0
inline constexpr std::int32_t Last_Attribute_Id = 198;
// The identity of the first word met after the vocabulary's one-word
// entries: the words of the long designators, then the source's words.
inline constexpr std::int32_t First_Later_Word_Id = 260;

// The reserved word of each kind 0 .. 71, lower case.
inline constexpr std::array<std::string_view, Reserved_Word_Count> Reserved_Words = {
    "interface", "overriding", "synchronized", "in", "end", "is", "if", "return", "when", "out",
    "procedure", "then", "begin", "with", "function", "raise", "renames", "others", "package",
    "exception", "constant", "loop", "type", "new", "record", "else", "null", "case", "or", "for",
    "not", "and", "all", "private", "subtype", "elsif", "body", "declare", "use", "while",
    "array", "of", "exit", "accept", "at", "pragma", "entry", "do", "select", "abstract",
    "generic", "task", "delay", "aliased", "limited", "mod", "xor", "terminate", "reverse",
    "protected", "abs", "rem", "separate", "tagged", "abort", "requeue", "until", "goto", "range",
    "access", "delta", "digits"};

// The designator of each attribute kind, lower case.
inline constexpr std::array<std::string_view, Attribute_Count> Attribute_Designators = {
    "range", "access", "delta", "digits", "image", "first", "last", "length", "value", "pos",
    "val", "position", "address", "size", "class", "tag", "version", "width", "write", "valid",
    "succ", "output", "read", "input", "pred", "identity", "max", "aft", "base", "caller", "fore",
    "min", "compose", "alignment", "fraction", "callable", "machine", "truncation", "model",
    "small", "terminated", "ceiling", "rounding", "adjacent", "constrained", "definite", "denorm",
    "exponent", "floor", "modulus", "remainder", "round", "scale", "scaling", "bit", "emax",
    "img", "tick", "large", "elaborated", "epsilon", "mantissa", "abort_signal", "address_size",
    "asm_input", "asm_output", "ast_entry", "bit_position", "code_address", "default_bit_order",
    "elab_body", "elab_spec", "enum_rep", "fixed_value", "has_access_value", "has_discriminants",
    "integer_value", "machine_size", "max_interrupt_priority", "max_priority",
    "maximum_alignment", "mechanism_code", "null_parameter", "object_size", "passed_by_reference",
    "range_length", "safe_emax", "safe_large", "storage_unit", "target_name", "to_address",
    "type_class", "uet_address", "unconstrained_array", "universal_literal_string",
    "unrestricted_access", "vads_sizs", "value_size", "wchar_t_size", "word_size", "first_bit",
    "unchecked_access", "last_bit", "storage_size", "storage_pool", "component_size", "bit_order",
    "body_version", "copy_sign", "external_tag", "leading_part", "machine_emax", "machine_emin",
    "machine_mantissa", "machine_overflows", "machine_radix", "machine_rounds",
    "max_size_in_storage_elements", "model_emin", "model_epsilon", "model_mantissa",
    "model_small", "partition_id", "safe_first", "safe_last", "signed_zeros", "unbiased_rounding",
    "wide_image", "wide_value", "wide_width"};

// The mode stored by the last Initialize; 0 at program start.
inline Language_Mode Current_Mode = 0;

// Stores Mode (Constraint_Error when above 2), empties the name tables
// (Compound_Names::Clear) and enters the vocabulary. Every name made before
// is dropped: the library clears and resets the name pool first. Sets
// Compound_Names::Vocabulary_Entered when done.
void Initialize(Language_Mode Mode);

// The identity of a reserved word and of an attribute designator.
constexpr std::int32_t Id_Of(Lexeme_Kind Kind) { return static_cast<std::int32_t>(Kind) + 1; }
constexpr std::int32_t Id_Of(Attribute_Kind Kind) {
  return static_cast<std::int32_t>(Kind) + First_Attribute_Id;
}

}  // namespace Keywords
