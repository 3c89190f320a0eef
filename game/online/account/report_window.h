// The report side of a visited home: its report button, the report window and the success window.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ReportUser;

// Adds ReportUser to `managers`; the button "ReportButton" opens the report window.
ReportUser& BuildReportWindows(engine::Transform& canvas, engine::GameObject& managers);

}  // namespace game
