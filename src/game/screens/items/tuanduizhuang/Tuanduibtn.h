#pragma once
// One stat of the team-equipment carousel: its picture (the front one raised)
// and its label with the stat's level, at one of five places of the ring.

#include <string>

#include "platform/display/Node.h"

namespace orl {
class Image;
class TextField;
}  // namespace orl

namespace orl::game {

class Tuanduibtn : public Node {
public:
    static constexpr int kPlaces = 5;

    Tuanduibtn(int index, const std::string& ZL, const std::string& XG, const std::string& HJ, const std::string& SB,
               const std::string& BT);

    int index() const { return index_; }
    int getMyPlace() const { return place_; }
    void turnLeft();
    void turnRight();
    void changePlace(int k);
    void updateInfo(const std::string& ZL, const std::string& XG, const std::string& HJ, const std::string& SB,
                    const std::string& BT);
    const std::string& label() const;
    // Where the place puts the item, from the carousel frame's origin.
    static Point offsetOf(int place);

private:
    void lay();

    int index_;
    int place_;
    Image* image_ = nullptr;
    TextField* label_ = nullptr;
};

}  // namespace orl::game
