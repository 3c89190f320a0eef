// The triggers and layers of the pet's state machine that code fires and weighs.
#pragma once

namespace game::pet_anim {

// Code passes these texts to the state machine as they are, so each must match the name used there
// exactly.
inline constexpr const char* kMovingBody = "MovingBody";
inline constexpr const char* kWalkingPet = "WalkingPet";
inline constexpr const char* kWalkingPetLeft = "WalkingPetLeft";
inline constexpr const char* kEatingPet = "EatingPet";
inline constexpr const char* kTouchedPet = "TouchedPet";
inline constexpr const char* kPetGreeting = "PetGreeting";
inline constexpr const char* kHappyPetInChair = "HappyPetInChair";
inline constexpr const char* kSleeping = "Sleeping";
inline constexpr const char* kTakingShower = "TakingShower";
inline constexpr const char* kFlyingPet = "FlyingPet";
inline constexpr const char* kWalkSpeed = "VelocidadAnimacionCaminar";

// The values are the layer indexes handed to SetLayerWeight and GetLayerWeight, so they must keep
// the order of the state machine's layers.
enum Layer : int {
  kBody = 0,
  kFace = 1,
  kHands = 2,
  kSeated = 3,
  kSad = 4,
  kFlyLeft = 5,
  kFlyRight = 6,
  kDance = 7,
  kCar = 8,
  kPiano = 9,
};

}  // namespace game::pet_anim
