/*
 * Wraps one button that shrinks a little when pressed and passes its tap to onOpen.
 */
#include "screens/services/chat/Qipao.h"

#include "uicontrol/MyButton.h"

namespace orl::game {

Qipao::Qipao(std::function<void()> onOpen) {
    name = "Qipao";
    button_ = &add<MyButton>("qipao1", std::move(onOpen));
    button_->name = "qipao1";
    button_->setScaleWhenDown(0.95);
}

}  // namespace orl::game
