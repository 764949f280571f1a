#pragma once

// The names of the time templates as every page lists them. The library
// makes its two built-in templates with English names; they read in the
// current language until the operator renames them.
//
// The texts keep the translation context of the recording schedule's
// editor, where they were first written, so that the existing translations
// still apply.

#include <QString>

#include <string>

namespace PlanTexts {

// "All Day" (1) and "Work Day" (2) while they keep the library's name;
// "Template N" for an unnamed one; any other the stored name.
QString TemplateText(long long id, const std::string& name);

} // namespace PlanTexts
