// The pet's state machine. Every body clip keys the whole body pose (rest values where it does not move
// a part), so no state inherits a limb angle from the one before. Clips never key what the look readers
// place (the head's place and size, the face parts' places and sizes): they turn parts instead. States left
// by "MovingBody" are those the driver holds by its flags; the short reactions go back to idle at the end of
// their clip.
#include "content/tool/pet_animator.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace content {
namespace {

using Keys = std::vector<std::pair<double, double>>;
// (path, property) -> keys.
using Pose = std::map<std::pair<std::string, std::string>, Keys>;

// Each constant pairs a part's path below the figure's root with the property a curve drives. The
// paths must match the node names in the figure's tree, so a part renamed there has to be renamed
// here too. Left limbs swing outwards with negative angles, right limbs with positive ones.
const std::pair<std::string, std::string> kLeftArm{"PetTop/PetLeftArm", "localEulerAngles.z"};
const std::pair<std::string, std::string> kRightArm{"PetTop/PetRightArm", "localEulerAngles.z"};
const std::pair<std::string, std::string> kLeftLeg{"PetTop/PetLeftLeg", "localEulerAngles.z"};
const std::pair<std::string, std::string> kRightLeg{"PetTop/PetRightLeg", "localEulerAngles.z"};
const std::pair<std::string, std::string> kBodyY{"PetTop", "localPosition.y"};
const std::pair<std::string, std::string> kBodyScaleY{"PetTop", "localScale.y"};
const std::pair<std::string, std::string> kFaceX{"PetFace", "localPosition.x"};
const std::pair<std::string, std::string> kHeadTilt{"PetHead", "localEulerAngles.z"};
const std::pair<std::string, std::string> kFaceTilt{"PetFace", "localEulerAngles.z"};
const std::pair<std::string, std::string> kMouthTurn{"PetFace/PetMouth", "localEulerAngles.z"};

// This is the height PetTop has in the figure's tree. Clips write absolute heights, so bobs and
// crouches are offsets from it: digging holds the body at -0.72 - 0.1 = -0.82.
constexpr double kBodyRestY = -0.72;

Pose RestPose() {
  // A single key at time 0 holds a value for the whole clip. Body clips start from this map and
  // overwrite entries, so a part they don't mention is put back at rest. A property newly driven
  // by one body clip needs a rest entry here, or the other clips would not reset it.
  return {{kLeftArm, {{0, 0}}},        {kRightArm, {{0, 0}}},   {kLeftLeg, {{0, 0}}}, {kRightLeg, {{0, 0}}},
          {kBodyY, {{0, kBodyRestY}}}, {kBodyScaleY, {{0, 1}}}, {kFaceX, {{0, 0}}},   {kHeadTilt, {{0, 0}}},
          {kFaceTilt, {{0, 0}}},       {kMouthTurn, {{0, 0}}}};
}

// A wave of `amplitude` around `centre`, `cycles` times over `length` seconds, eight keys a cycle.
Keys Wave(double centre, double amplitude, double length, int cycles, double phase = 0) {
  // Wave(1, 0.02, 2, 1) gives nine keys 0.25 s apart: 1 at the start, 1.02 at 0.5 s, 0.98 at 1.5 s
  // and 1 again at 2 s. `cycles` must be at least 1, because zero steps would divide by zero.
  Keys keys;
  const int steps = cycles * 8;
  // The end is included and `cycles` is whole, so the last key has the value of the first and a
  // looping clip closes without a jump.
  for (int i = 0; i <= steps; ++i) {
    const double t = length * i / steps;
    keys.emplace_back(t, centre + amplitude * std::sin(2 * M_PI * cycles * t / length + phase));
  }
  return keys;
}

// The head and face turn together; the face alone looks aside.
void HeadAndFace(Pose& pose, Keys tilt, Keys lookX = {}) {
  // The head takes a copy before the face takes the keys by move; in the other order the head
  // would get an emptied list. PetHead and PetFace are siblings, so neither follows the other and
  // both need the curve.
  pose[kHeadTilt] = tilt;
  pose[kFaceTilt] = std::move(tilt);
  // Without look keys the pose's own entry stays: the rest value in a body clip, and no curve at
  // all in a part clip.
  if (!lookX.empty()) pose[kFaceX] = std::move(lookX);
}

// A limb turns about its upper end (shoulder or hip), not its middle: its place follows its angle.
struct Limb {
  // The pointer names one of the angle constants above, which is how Clip finds the limb's keys in
  // a pose. The place is the limb's middle at angle 0, relative to PetTop.
  const std::pair<std::string, std::string>* angle;
  double x, y, halfLength;
};
// These places must equal those of the arm and leg nodes in the figure's tree. Otherwise a limb
// would shift as soon as a clip plays, even at angle 0.
const Limb kLimbs[] = {{&kLeftArm, -0.72, 0.05, 0.3},
                       {&kRightArm, 0.72, 0.05, 0.3},
                       {&kLeftLeg, -0.4, -0.72, 0.25},
                       {&kRightLeg, 0.4, -0.72, 0.25}};

// Each key becomes a [time, value] pair, in the order given, so callers supply keys with rising
// times.
Json Curve(const std::string& path, const std::string& property, const Keys& keys) {
  Json k = Json::array();
  for (const auto& [t, v] : keys) k.push_back({t, v});
  return {{"path", path}, {"property", property}, {"keys", std::move(k)}};
}

Json Clip(const std::string& name, double length, bool loop, const Pose& pose) {
  Json curves = Json::array();
  for (const auto& [target, keys] : pose) curves.push_back(Curve(target.first, target.second, keys));
  // The poses hold only limb angles; the matching x and y curves are derived here, so no clip has
  // to keep them in step by hand.
  for (const Limb& limb : kLimbs) {
    auto it = pose.find(*limb.angle);
    // A part clip may leave a limb out. It then gets no place curves either, and the layer leaves
    // that limb alone.
    if (it == pose.end()) continue;
    Keys xs, ys;
    for (const auto& [t, degrees] : it->second) {
      const double r = degrees * M_PI / 180;
      // The middle swings on a circle around the upper end. A right arm at 90 degrees goes from
      // (0.72, 0.05) to (0.72 + 0.3, 0.05 + 0.3) = (1.02, 0.35), while its shoulder stays at
      // (0.72, 0.35).
      xs.emplace_back(t, limb.x + limb.halfLength * std::sin(r));
      ys.emplace_back(t, limb.y + limb.halfLength * (1 - std::cos(r)));
    }
    curves.push_back(Curve(limb.angle->first, "localPosition.x", xs));
    curves.push_back(Curve(limb.angle->first, "localPosition.y", ys));
  }
  return {{"name", name}, {"length", length}, {"loop", loop}, {"curves", std::move(curves)}};
}

Json Behaviours(std::initializer_list<const char*> types) {
  // Each entry carries nothing but its type. Behaviours that need fields are built by the
  // `meeting` helper in BodyLayer instead.
  Json list = Json::array();
  for (const char* type : types) list.push_back({{"type", type}});
  return list;
}

Json State(const std::string& name, Json clip, Json behaviours = Json::array()) {
  return {{"name", name}, {"clip", std::move(clip)}, {"speed", 1}, {"behaviours", std::move(behaviours)}};
}

// Body clips.
Json IdleClip() {
  Pose p = RestPose();
  // The body breathes and the head sways once in the 2 s loop. Both start at their rest values, so
  // clips that end at rest lead into idle smoothly.
  p[kBodyScaleY] = Wave(1, 0.02, 2, 1);
  HeadAndFace(p, Wave(0, 2, 2, 1));
  return Clip("PetIdle", 2, true, p);
}

Json WalkClip(const std::string& name, double lookX) {
  Pose p = RestPose();
  // Half a cycle of phase sets the legs against each other, and each arm against the leg on its
  // own side.
  p[kLeftLeg] = Wave(0, 28, 0.6, 1), p[kRightLeg] = Wave(0, 28, 0.6, 1, M_PI);
  p[kLeftArm] = Wave(0, 22, 0.6, 1, M_PI), p[kRightArm] = Wave(0, 22, 0.6, 1);
  // The body bobs twice per stride, once for each step, between -0.73 and -0.65.
  p[kBodyY] = Wave(kBodyRestY + 0.03, 0.04, 0.6, 2);
  // One look key keeps the face shifted to the walking side, 0.1 or -0.1. That shift and the name
  // are the only differences between the two walk clips.
  HeadAndFace(p, Wave(0, 3, 0.6, 1), {{0, lookX}});
  return Clip(name, 0.6, true, p);
}

Json TouchedClip() {
  Pose p = RestPose();
  // The body squashes to 0.85, stretches to 1.1 and settles. Every track ends at rest at 0.6 s,
  // because this state goes to idle by itself when the clip ends.
  p[kBodyScaleY] = {{0, 1}, {0.15, 0.85}, {0.35, 1.1}, {0.6, 1}};
  p[kLeftArm] = {{0, 0}, {0.2, -70}, {0.6, 0}}, p[kRightArm] = {{0, 0}, {0.2, 70}, {0.6, 0}};
  HeadAndFace(p, {{0, 0}, {0.15, -12}, {0.35, 12}, {0.6, 0}});
  return Clip("PetTouched", 0.6, false, p);
}

Json GreetingClip() {
  Pose p = RestPose();
  Keys wave = {{0, 0}};
  // The wave's 2 s are moved to 0.25 to 2.25 s. That leaves a quarter second at each end to raise
  // the arm from 0 to 130 and lower it again, and the key times keep rising.
  for (const auto& k : Wave(130, 25, 2.0, 4)) wave.emplace_back(0.25 + k.first, k.second);
  wave.emplace_back(2.5, 0);
  p[kRightArm] = wave;
  HeadAndFace(p, Wave(-6, 6, 2.5, 2));
  return Clip("PetGreeting", 2.5, false, p);
}

Json LovedClip() {
  Pose p = RestPose();
  HeadAndFace(p, Wave(0, 12, 1.5, 2));
  // The arms turn inwards, against the usual outward raise: at 35 degrees the left arm's middle
  // moves from x -0.72 to about -0.55. They hold from 0.3 to 1.2 s.
  p[kLeftArm] = {{0, 0}, {0.3, 35}, {1.2, 35}, {1.5, 0}},
  p[kRightArm] = {{0, 0}, {0.3, -35}, {1.2, -35}, {1.5, 0}};
  return Clip("PetLoved", 1.5, false, p);
}

Json DiggingClip() {
  Pose p = RestPose();
  // The centres have opposite signs, so the half-cycle phase on the right arm makes the two mirror
  // images: the left runs from -180 to -120 while the right runs from 180 to 120. Other clips with
  // paired arms use the same trick.
  p[kLeftArm] = Wave(-150, 30, 2, 8), p[kRightArm] = Wave(150, 30, 2, 8, M_PI);
  p[kBodyY] = {{0, kBodyRestY - 0.1}}, p[kBodyScaleY] = {{0, 0.9}};
  HeadAndFace(p, Wave(0, 6, 2, 8));
  return Clip("PetDigging", 2, false, p);
}

Json SleepingClip() {
  Pose p = RestPose();
  // Two slow breaths in 6 s. The clip plays once, and its full length matters because the way back
  // to idle waits for its end.
  p[kBodyScaleY] = Wave(1, 0.05, 6, 2);
  p[kLeftArm] = {{0, -20}}, p[kRightArm] = {{0, 20}};
  HeadAndFace(p, {{0, 8}});
  return Clip("PetSleeping", 6, false, p);
}

Json ShowerClip() {
  Pose p = RestPose();
  p[kLeftArm] = Wave(-40, 40, 5, 10), p[kRightArm] = Wave(40, 40, 5, 10, M_PI);
  HeadAndFace(p, Wave(0, 8, 5, 5));
  return Clip("PetShower", 5, false, p);
}

Json EatingClip() {
  Pose p = RestPose();
  p[kLeftArm] = {{0, -110}}, p[kRightArm] = {{0, 110}};
  HeadAndFace(p, Wave(0, 3, 1, 4));
  // Mouth and head make four movements per one-second loop, a whole number, so the chewing repeats
  // without a hitch.
  p[kMouthTurn] = Wave(0, 12, 1, 4);
  return Clip("PetEating", 1, true, p);
}

Json WashingClip() {
  Pose p = RestPose();
  HeadAndFace(p, Wave(0, 10, 2, 4));
  p[kBodyScaleY] = Wave(1, 0.04, 2, 8);
  p[kLeftArm] = {{0, 45}}, p[kRightArm] = {{0, -45}};
  return Clip("PetWashing", 2, false, p);
}

Json HappyInChairClip() {
  Pose p = RestPose();
  p[kLeftArm] = Wave(-120, 20, 1, 2), p[kRightArm] = Wave(120, 20, 1, 2, M_PI);
  HeadAndFace(p, Wave(0, 5, 1, 2));
  return Clip("PetHappyInChair", 1, true, p);
}

// Fishing: the rod held out in the right hand, a throw, the shaking pull of a bite and the reel-in; the
// throw and the reel-in hand back to the pose by their behaviours near their end.
Json FishingClip() {
  Pose p = RestPose();
  // The right arm at 120 is the pose shared by the fishing clips: the throw starts and ends there
  // and the reel-in ends there. If this angle changes, those keys must change with it.
  p[kRightArm] = {{0, 120}}, p[kLeftArm] = {{0, -20}};
  HeadAndFace(p, Wave(0, 3, 2, 1));
  return Clip("PetFishing", 2, true, p);
}

Json ThrowBaitClip() {
  Pose p = RestPose();
  p[kRightArm] = {{0, 120}, {0.25, 170}, {0.5, 90}, {0.8, 120}}, p[kLeftArm] = {{0, -20}};
  HeadAndFace(p, {{0, 0}, {0.3, -8}, {0.8, 0}});
  return Clip("PetThrowBait", 0.8, false, p);
}

Json BiteClip() {
  Pose p = RestPose();
  // The pull shakes around 110, which is also the angle the reel-in starts from.
  p[kRightArm] = Wave(110, 12, 0.5, 4), p[kLeftArm] = {{0, -40}};
  p[kBodyY] = Wave(kBodyRestY, 0.04, 0.5, 4);
  HeadAndFace(p, Wave(0, 6, 0.5, 4));
  return Clip("PetBiteFish", 0.5, true, p);
}

Json ReelInClip() {
  Pose p = RestPose();
  p[kRightArm] = {{0, 110}, {0.4, 160}, {0.8, 120}}, p[kLeftArm] = Wave(-60, 30, 0.8, 3);
  HeadAndFace(p, {{0, 0}, {0.4, 6}, {0.8, 0}});
  return Clip("PetGetBait", 0.8, false, p);
}

// Two pets meeting, side by side: the hug and the kiss hold for the meeting's 5 s, the dance loops, the
// fight, the wash and the visit's greeting wave play once.
Json HugClip() {
  Pose p = RestPose();
  // The arms rise in 0.4 s, hold until 4.6 s and are down at 5 s. Since this state leaves when its
  // clip ends, the last keys must be at rest for a smooth return to idle.
  p[kLeftArm] = {{0, 0}, {0.4, -125}, {4.6, -125}, {5, 0}};
  p[kRightArm] = {{0, 0}, {0.4, 125}, {4.6, 125}, {5, 0}};
  p[kBodyScaleY] = Wave(1, 0.03, 5, 5);
  HeadAndFace(p, {{0, 0}, {0.4, -10}, {4.6, -10}, {5, 0}});
  return Clip("PetHug", 5, false, p);
}

Json KissClip() {
  Pose p = RestPose();
  p[kLeftArm] = {{0, 0}, {0.4, -40}, {4.6, -40}, {5, 0}};
  p[kRightArm] = {{0, 0}, {0.4, 95}, {4.6, 95}, {5, 0}};
  // The tilt comes with a small sideways shift of the face, on the same key times so that both
  // arrive and return together.
  HeadAndFace(p, {{0, 0}, {0.5, -14}, {4.5, -14}, {5, 0}}, {{0, 0}, {0.5, 0.08}, {4.5, 0.08}, {5, 0}});
  p[kMouthTurn] = Wave(0, 6, 5, 5);
  return Clip("PetKiss", 5, false, p);
}

Json MeetingDanceClip() {
  Pose p = RestPose();
  // Arms and legs make two cycles per loop and the body bobs four times, so it rises twice for
  // each swing.
  p[kLeftArm] = Wave(-140, 25, 1.25, 2), p[kRightArm] = Wave(140, 25, 1.25, 2, M_PI);
  p[kLeftLeg] = Wave(0, 18, 1.25, 2), p[kRightLeg] = Wave(0, 18, 1.25, 2, M_PI);
  p[kBodyY] = Wave(kBodyRestY + 0.05, 0.06, 1.25, 4);
  HeadAndFace(p, Wave(0, 12, 1.25, 2));
  return Clip("PetMeetingDance", 1.25, true, p);
}

Json FightClip() {
  Pose p = RestPose();
  // Twenty cycles in 5 s is four swings a second; the head shakes at half that rate.
  p[kLeftArm] = Wave(-80, 50, 5, 20), p[kRightArm] = Wave(80, 50, 5, 20, M_PI);
  p[kBodyY] = Wave(kBodyRestY, 0.05, 5, 20);
  HeadAndFace(p, Wave(0, 9, 5, 10));
  return Clip("PetFight", 5, false, p);
}

Json WashTogetherClip() {
  Pose p = RestPose();
  p[kLeftArm] = Wave(-100, 35, 4, 8), p[kRightArm] = Wave(100, 35, 4, 8, M_PI);
  p[kBodyScaleY] = Wave(1, 0.04, 4, 8);
  HeadAndFace(p, Wave(0, 10, 4, 4));
  return Clip("PetWashTogether", 4, false, p);
}

Json VisitWaveClip(const std::string& name, const std::pair<std::string, std::string>& arm, double raised) {
  Pose p = RestPose();
  // The motion is built as in GreetingClip, but for either arm. `raised` must carry the sign of
  // the arm's outward side, 130 for the right and -130 for the left, or the arm would swing across
  // the body.
  Keys wave = {{0, 0}};
  for (const auto& k : Wave(raised, 25, 2.0, 4)) wave.emplace_back(0.25 + k.first, k.second);
  wave.emplace_back(2.5, 0);
  p[arm] = wave;
  HeadAndFace(p, Wave(0, 6, 2.5, 2));
  return Clip(name, 2.5, false, p);
}

Json MeetingFields(const char* mouthField, const char* mouth) {
  Json fields = {{"OjoFeliz", "Pet Parts/OjoFeliz"}};
  // `mouth` is read only when `mouthField` is set, so the two are either both null or both given.
  if (mouthField) fields[mouthField] = std::string("Pet Parts/") + mouth;
  return fields;
}

// Upper layers key only what they own.
Json PartClip(const std::string& name, double length, Pose pose) {
  // The pose comes without rest values. Whatever it omits gets no curve and is left to the layers
  // below.
  return Clip(name, length, true, pose);
}

Json Transition(const std::string& from, const std::string& to, const std::string& trigger) {
  // There is no exit time, so the trigger cuts the running clip short. BodyLayer changes this for
  // the states that must play out first.
  return {{"from", from},
          {"to", to},
          {"conditions", Json::array({{{"parameter", trigger}, {"mode", "If"}}})},
          {"hasExitTime", false}};
}

Json AtEnd(const std::string& from, const std::string& to) {
  // With no condition and an exit time of 1, one full clip length, the state leaves by itself.
  return {{"from", from}, {"to", to}, {"conditions", Json::array()}, {"hasExitTime", true}, {"exitTime", 1}};
}

Json BodyLayer() {
  // One row describes a state together with every way in and out of it; the loops below derive the
  // transitions. `leavesAtEnd` is tested before `rewardAtEnd`, so the second only shapes a way to
  // idle that needs "MovingBody".
  struct Body {
    const char* state;
    const char* trigger;  // what enters it
    Json clip;
    Json behaviours;
    bool leavesAtEnd;  // else "MovingBody" takes it back to idle
    bool rewardAtEnd = false;
    const char* otherPetTrigger = nullptr;  // the meetings: the other pet enters by its own trigger
  };
  auto meeting = [](const char* type, Json fields) {
    // The fields name pictures and the type is added to the same object, giving a list of one
    // behaviour with its settings.
    Json behaviour = std::move(fields);
    behaviour["type"] = type;
    return Json::array({std::move(behaviour)});
  };
  const std::vector<Body> states = {
      {"Idle", "MovingBody", IdleClip(), Behaviours({"MovingBodyBehaviour"}), false},
      {"Walking", "WalkingPet", WalkClip("PetWalkingRight", 0.1), Behaviours({"WalkingBehaviour"}), false},
      {"WalkingLeft", "WalkingPetLeft", WalkClip("PetWalkingLeft", -0.1), Behaviours({"WalkingBehaviour"}),
       false},
      {"Touched", "TouchedPet", TouchedClip(), Json::array(), true},
      {"Greeting", "PetGreeting", GreetingClip(), Behaviours({"PetGreetingBehaviour"}), false},
      {"Loved", "PetLoved", LovedClip(), Behaviours({"PetLovedBehaviour"}), true},
      {"Digging", "PetDigging", DiggingClip(), Behaviours({"PetDiggingBehaviour"}), true},
      {"Sleeping", "Sleeping", SleepingClip(), Behaviours({"SleepingBehaviour"}), false, true},
      {"Shower", "TakingShower", ShowerClip(), Behaviours({"TakingShowerBehaviour"}), false, true},
      {"Eating", "EatingPet", EatingClip(), Behaviours({"EatingBehaviourAnimation"}), false},
      {"Washing", "WashingPet", WashingClip(), Behaviours({"WashingBehaviour"}), true},
      {"HappyInChair", "HappyPetInChair", HappyInChairClip(), Json::array(), false},
      {"Fishing", "Fishing", FishingClip(), Json::array(), false},
      {"ThrowBait", "ThrowBait", ThrowBaitClip(), Behaviours({"ThrowBaitBehaviour"}), false},
      {"GetBiteFish", "GetBiteFish", BiteClip(), Json::array(), false},
      {"GetBait", "GetBait", ReelInClip(), Behaviours({"GetBaitFishingBehaviour"}), false},
      // A meeting state plays through before "MovingBody" takes the pet back; the hug and the kiss end
      // with their clip, the player's pet's own way out.
      {"Hug", "HugPet", HugClip(), meeting("GreetVisitingBehaviour", MeetingFields(nullptr, nullptr)), true,
       true, "HugPetN"},
      {"Kiss", "KissPet", KissClip(), meeting("KissVisitingBehaviour", MeetingFields("BocaKiss", "BocaKiss")),
       true, true, "KissPetN"},
      {"MeetingDance", "JumpingPet", MeetingDanceClip(),
       meeting("JumpingVisitingBehaviour", MeetingFields("BocaFeliz", "BocaFeliz")), false, true,
       "JumpingPetN"},
      {"Fight", "FightPet", FightClip(), Json::array(), false, true, "FightPetN"},
      {"WashTogether", "WashPet", WashTogetherClip(), Json::array(), false, true, "WashPetN"},
      {"HappyToVisit", "HappyToVisit", VisitWaveClip("PetHappyToVisit", kRightArm, 130), Json::array(), false,
       true},
      {"HappyToVisitBackwards", "HappyToVisitBackwards",
       VisitWaveClip("PetHappyToVisitBackwards", kLeftArm, -130), Json::array(), false, true},
  };
  Json list = Json::array(), transitions = Json::array();
  for (const Body& s : states) {
    Json state = State(s.state, s.clip, s.behaviours);
    // The test goes by the state's name, so any new state whose name starts with "Walking" would
    // follow the speed parameter too.
    if (std::string(s.state).starts_with("Walking")) state["speedParameter"] = "VelocidadAnimacionCaminar";
    list.push_back(std::move(state));
  }
  // Every state can be entered from every other by its own trigger. With 23 states that is 506
  // ordered pairs, less the six self-ending states' triggered ways to idle, plus 110 by the other
  // pet's triggers and six at clip end: 616 transitions.
  for (const Body& to : states) {
    for (const Body& from : states) {
      // Identity is compared by address, which works because both loops take references into the
      // same vector. No state can restart itself by its own trigger.
      if (&from == &to) continue;
      // Reactions play to their end; the greeting ends by its own behaviour's flag and the idle step.
      if (std::string(to.trigger) == "MovingBody" && from.leavesAtEnd) continue;
      Json t = Transition(from.state, to.state, to.trigger);
      // A sleep or bath hands the pet back near its end; it still plays out, which earns the reward.
      if (std::string(to.trigger) == "MovingBody" && from.rewardAtEnd)
        t["hasExitTime"] = true, t["exitTime"] = 1;
      // The other pet's trigger leads to the same state without an exit time, so two pets can be
      // sent into one meeting by different triggers.
      if (to.otherPetTrigger) transitions.push_back(Transition(from.state, to.state, to.otherPetTrigger));
      transitions.push_back(std::move(t));
    }
    if (to.leavesAtEnd) transitions.push_back(AtEnd(to.state, "Idle"));
  }
  return {{"name", "Body"},
          {"weight", 1},
          {"defaultState", "Idle"},
          {"states", list},
          {"transitions", transitions}};
}

Json SingleStateLayer(const std::string& name, double weight, Json state) {
  // The name is copied out first because the state is moved into the list below.
  const std::string stateName = state["name"];
  return {{"name", name},
          {"weight", weight},
          {"defaultState", stateName},
          {"states", Json::array({std::move(state)})},
          {"transitions", Json::array()}};
}

Json FaceState() {
  Pose p;
  // The amplitudes have opposite signs, so the eyebrows rise and fall as mirror images.
  p[{"PetFace/PetEyebrowIzq", "localEulerAngles.z"}] = Wave(0, 4, 3, 1);
  p[{"PetFace/PetEyebrowDer", "localEulerAngles.z"}] = Wave(0, -4, 3, 1);
  return State("Face", PartClip("PetFace", 3, p));
}

Json HandsState() {
  Pose p;
  // Only the arms are keyed, so legs, body and head go on with whatever the body layer plays.
  p[kLeftArm] = {{0, -100}}, p[kRightArm] = {{0, 100}};
  return State("HoldingToy", PartClip("PetHoldingToy", 1, p));
}

Json SeatedState() {
  Pose p;
  // Clip adds the hip shift: at 80 degrees the right leg's middle goes from (0.4, -0.72) to about
  // (0.65, -0.51). The body also sinks by 0.15.
  p[kLeftLeg] = {{0, -80}}, p[kRightLeg] = {{0, 80}};
  p[kBodyY] = {{0, kBodyRestY - 0.15}};
  return State("Seated", PartClip("PetSeated", 1, p));
}

Json SadState() {
  Pose p;
  HeadAndFace(p, {{0, -10}});
  p[{"PetFace/PetEyebrowIzq", "localEulerAngles.z"}] = {{0, -20}};
  p[{"PetFace/PetEyebrowDer", "localEulerAngles.z"}] = {{0, 20}};
  p[kLeftArm] = {{0, 10}}, p[kRightArm] = {{0, -10}};
  return State("Sad", PartClip("PetSad", 3, p), Behaviours({"SadBehaviour"}));
}

Json FlyState(const std::string& name) {
  Pose p;
  // Unlike the mirrored arms elsewhere, both waves share a phase, so the arms turn the same way at
  // once. Both fly layers use this motion and differ only in name.
  p[kLeftArm] = Wave(-60, 35, 0.5, 1), p[kRightArm] = Wave(60, 35, 0.5, 1);
  p[kLeftLeg] = {{0, 15}}, p[kRightLeg] = {{0, -15}};
  return State(name, PartClip("Pet" + name, 0.5, p));
}

Json DanceState() {
  Pose p;
  p[kBodyScaleY] = Wave(1, 0.06, 1, 2);
  HeadAndFace(p, Wave(0, 15, 1, 1));
  // The arms share a phase and sway to the same side together, twice for each swing of the head.
  p[kLeftArm] = Wave(-140, 20, 1, 2), p[kRightArm] = Wave(140, 20, 1, 2);
  return State("Dance", PartClip("PetDance", 1, p));
}

Json CarState() {
  Pose p;
  p[kLeftArm] = {{0, -80}}, p[kRightArm] = {{0, 80}};
  p[kLeftLeg] = {{0, -80}}, p[kRightLeg] = {{0, 80}};
  return State("Car", PartClip("PetCar", 1, p));
}

Json PianoState() {
  Pose p;
  // The half-cycle phase mirrors the arms around -90 and 90.
  p[kLeftArm] = Wave(-90, 15, 0.5, 1), p[kRightArm] = Wave(90, 15, 0.5, 1, M_PI);
  p[kLeftLeg] = {{0, -80}}, p[kRightLeg] = {{0, 80}};
  return State("Piano", PartClip("PetPiano", 0.5, p));
}

Json Parameters() {
  Json list = Json::array();
  // Each trigger that BodyLayer puts in a condition has to be declared here, so a new state needs
  // its trigger added to this list.
  for (const char* trigger :
       {"MovingBody", "WalkingPet", "WalkingPetLeft", "EatingPet", "TouchedPet", "PetGreeting",
        "HappyPetInChair", "Sleeping", "TakingShower", "FlyingPet", "PetDigging", "PetLoved", "WashingPet",
        // visits and meetings, then fishing
        "HugPet", "HugPetN", "KissPet", "KissPetN", "JumpingPet", "JumpingPetN", "FightPet", "FightPetN",
        "WashPet", "WashPetN", "HappyToVisit", "HappyToVisitBackwards", "Fishing", "ThrowBait", "GetBait",
        "GetBiteFish"})
    list.push_back({{"name", trigger}, {"type", "Trigger"}});
  // The default of 1 plays the walk clips at their own speed until a value is set.
  list.push_back({{"name", "VelocidadAnimacionCaminar"}, {"type", "Float"}, {"default", 1}});
  return list;
}

}  // namespace

Json PetAnimatorController() {
  // Body comes first because it is the layer that keys the whole pose; the later ones key single
  // parts over it. Only Body and Face start with weight 1, and the rest have no effect until their
  // weight is raised.
  return {
      {"parameters", Parameters()},
      {"layers",
       Json::array(
           {BodyLayer(), SingleStateLayer("Face", 1, FaceState()), SingleStateLayer("Hands", 0, HandsState()),
            SingleStateLayer("Seated", 0, SeatedState()), SingleStateLayer("Sad", 0, SadState()),
            SingleStateLayer("FlyLeft", 0, FlyState("FlyLeft")),
            SingleStateLayer("FlyRight", 0, FlyState("FlyRight")), SingleStateLayer("Dance", 0, DanceState()),
            SingleStateLayer("Car", 0, CarState()), SingleStateLayer("Piano", 0, PianoState())})}};
}

}  // namespace content
