// The floor's side of a gift bought for a friend: the buy panel's pending purchase, its payment from the
// floor's balance, the refund and the floor's commit, offered to the gift purchase of the floor.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/online/social/shop_gifting.h"

namespace game {

class BuyController;
class LoadShop;

class ShopGiftPayment : public engine::Behaviour, public ShopGiftPurchase {
 public:
  void Awake() override;

  int Quantity() const override;
  int Total() const override;
  std::string ItemName() const override;
  bool StarCoins() const override;
  int Balance() const override;
  void Pay() override;
  void ShowDiscount() override;
  void ShowNotEnough() override;
  void CloseCustomShirtPanel() override;
  void Refund() override;
  bool CommitFloor() override;

  engine::Ref<BuyController> buy;
  engine::Ref<LoadShop> shop;

 private:
  int paidTotal_ = 0;
  bool paidInStars_ = false;
};

}  // namespace game
