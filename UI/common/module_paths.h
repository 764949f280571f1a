#pragma once

// Where the client finds its run-time files: res/ (skins, pictures, the
// customisation), lang/ (translations) and what it writes beside them, all
// under the module folder (CCommonUtil::GetModulePath: HALVERN_MODULE_DIR,
// else the executable's folder). Every such path is made absolute here rather
// than left relative to the working directory, so the client looks the same
// whatever folder it is started from.

#include <QString>
#include <QStringList>

namespace ModulePaths {

// The absolute path of a file or folder named relative to the module folder
// ("res/custom/logo.png", "lang/").
QString File(const QString& relative);

// A style text or a picture value with every run-time path made absolute: a
// url(res/...) anywhere in the text, or the whole value when it is a path
// starting with "res/". Compiled-in pictures (":/...") and other texts are
// returned unchanged.
QString Resolve(const QString& text);

// The pictures a style text names through url(...) or as a whole value,
// compiled-in ones (":/...") left out, in the order they appear.
QStringList Pictures(const QString& text);

} // namespace ModulePaths
