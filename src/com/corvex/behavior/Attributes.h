#pragma once

// A behaviour lists its attributes once, as a macro of rows. The rows stand
// in a table beside its header (LightBehaviors.attributes beside
// LightBehaviors.h), which the build turns into the header of the macros
// (cmake/BehaviorAttributes.cmake) that the behaviour's header includes:
//
//   LAMP_ATTRIBUTES
//       double, Radius, 128.0, "Radius", FIELD
//       bool, _Lit, false, "Lit", FIELD_KEEP
//
// makes `#define LAMP_ATTRIBUTES(A) A(double, Radius, ...) A(bool, ...)`,
// each row giving the member's type, its name, its start value, the display
// name the game's data knows it by (nullptr for a member the data never
// names) and how the class table lists it (FIELD, FIELD_KEEP, FIELD_NONNULL,
// FIELD_READONLY or FIELD_UNLISTED, as the RUNTIME_ macros of that name).
// From the one list come the members (in the class: `LAMP_ATTRIBUTES(
// BRENIC_ATTRIBUTE_MEMBER)`), the constructor's name map (`support::names(
// {LAMP_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)})`) and the class table's lines
// (`LAMP_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)`).

#define BRENIC_ATTRIBUTE_MEMBER(type, member, start, display, listed) type member = start;
#define BRENIC_ATTRIBUTE_NAME(type, member, start, display, listed) {display, #member},
#define BRENIC_ATTRIBUTE_TABLE(type, member, start, display, listed) RUNTIME_##listed(member)
