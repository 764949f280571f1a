#include "ptz/patrol_route_editor.h"

namespace {

std::function<PatrolRouteEditor*()>& patrolRouteEditorMaker()
{
    static std::function<PatrolRouteEditor*()> make;
    return make;
}

} // namespace

PatrolRouteEditor* PatrolRouteEditor::Make()
{
    const std::function<PatrolRouteEditor*()>& make = patrolRouteEditorMaker();
    return make ? make() : nullptr;
}

void PatrolRouteEditor::SetMaker(std::function<PatrolRouteEditor*()> make)
{
    patrolRouteEditorMaker() = std::move(make);
}

#include "moc_patrol_route_editor.cpp"
