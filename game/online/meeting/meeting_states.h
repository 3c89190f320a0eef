// The hug, dance and kiss states of the pet figures' state machine when two pets meet: happy faces while
// the state plays, each pet's own face back once it has played through and when it is left, and the end
// of the meeting. The same code runs for the player's pet, the visited pet and the called pet, told apart
// by the figure's tag.
#pragma once

#include <memory>

#include "engine/anim/state_machine_behaviour.h"
#include "engine/render/sprite.h"

namespace game {

// What sets the three behaviours apart, one row each.
struct MeetingFaceRules {
  const char* otherTrigger;  // the visited or called pet's trigger, cleared when it is done
  enum class Mouth { kUnchanged, kHappy, kKiss } mouthOnEnter;
  enum class EachFrame { kNothing, kWholeFace, kMouth } reapplied;
  bool mouthRestored;
  bool playerFaceLayerOnFinish;
  bool visitedLashesOnFinish;
  bool playerTouchableOnLeave;
  bool calledLeftEyeOnPlayerLeave;
};

struct MeetingFaceTable {
  MeetingFaceRules hug, dance, kiss;
};
inline constexpr MeetingFaceTable kMeetingFaces{
    .hug = {"HugPetN", MeetingFaceRules::Mouth::kUnchanged, MeetingFaceRules::EachFrame::kNothing, false,
            false, true, true, true},
    .dance = {"JumpingPetN", MeetingFaceRules::Mouth::kHappy, MeetingFaceRules::EachFrame::kWholeFace, true,
              true, false, false, false},
    .kiss = {"KissPetN", MeetingFaceRules::Mouth::kKiss, MeetingFaceRules::EachFrame::kMouth, true, true,
             true, false, false},
};

class MeetingStateBehaviour : public engine::StateMachineBehaviour {
 public:
  std::shared_ptr<engine::Sprite> OjoFeliz;
  bool sentidoMascota = false;  // this figure was turned by this behaviour once; never set back

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
  // "OjoFeliz" and the mouth, by picture name.
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  explicit MeetingStateBehaviour(const MeetingFaceRules& rules) : rules_(rules) {}
  virtual std::shared_ptr<engine::Sprite>* MeetingMouth() { return nullptr; }
  virtual const char* MouthField() const { return ""; }

 private:
  void Finish(engine::Animator& animator);
  void HappyFace(engine::Animator& animator);
  const MeetingFaceRules& rules_;
};

class GreetVisitingBehaviour : public MeetingStateBehaviour {
 public:
  GreetVisitingBehaviour() : MeetingStateBehaviour(kMeetingFaces.hug) {}
};

class JumpingVisitingBehaviour : public MeetingStateBehaviour {
 public:
  std::shared_ptr<engine::Sprite> BocaFeliz;
  JumpingVisitingBehaviour() : MeetingStateBehaviour(kMeetingFaces.dance) {}

 protected:
  std::shared_ptr<engine::Sprite>* MeetingMouth() override { return &BocaFeliz; }
  const char* MouthField() const override { return "BocaFeliz"; }
};

class KissVisitingBehaviour : public MeetingStateBehaviour {
 public:
  std::shared_ptr<engine::Sprite> BocaKiss;
  KissVisitingBehaviour() : MeetingStateBehaviour(kMeetingFaces.kiss) {}

 protected:
  std::shared_ptr<engine::Sprite>* MeetingMouth() override { return &BocaKiss; }
  const char* MouthField() const override { return "BocaKiss"; }
};

void RegisterMeetingStateBehaviours();

}  // namespace game
