#pragma once
// The bonus window "Ваш уровень повышен. Выбор бонусов.": a green window
// without controls that nothing in the game opens.
#include "platform/form.h"

namespace torvask {

class Form2 : public forms::Form {
public:
    Form2();
    void CloseBonusForm();
};

}  // namespace torvask
