#pragma once

// Marks a text for translation where it is written, and changes nothing about it: the marked
// text stays a constant that can be kept anywhere a string literal can. xgettext finds the
// marks (po/CMakeLists.txt names them as its keywords) and takes the texts into the
// template; a Catalogue looks them up where they are shown.
//
//   N_("text")                  a text
//   NC_("context", "text")      a text whose English could mean more than one thing: the
//                               context tells the meanings apart, for translators and for the
//                               catalogue, which keeps the two as one key joined by "\004"
//   NP_("one", "many")          a text with a changing number, in its singular and plural
//
// A translator comment ("// TRANSLATORS: ...") right before the mark says where the text is
// shown and how much room it has.

#include <string_view>

#define N_(text) text
#define NC_(context, text) context "\004" text

// A text with a changing number: the English singular and plural, which a catalogue picks
// between (or between its language's own forms) by the number.
struct PluralText {
    std::string_view singular;
    std::string_view plural;
};

#define NP_(singular, plural) (PluralText{singular, plural})
