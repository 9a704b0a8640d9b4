#pragma once
// The price buttons of the recharge window, as the HUD rearranges them for
// the channel whose layout shows one button per pair.
namespace engine {
class Node;
}

class RechargePriceButtons {
public:
    virtual ~RechargePriceButtons() = default;
    // Button n (1 to 8) of the layout, or the partner of button n (1 to 5); null when absent.
    virtual engine::Node* getPriceButton(int n) const = 0;
    virtual engine::Node* getPriceButtonPartner(int n) const = 0;
};
