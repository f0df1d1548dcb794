#pragma once

#include <QValidator>

namespace padanka {

// Lets the name field hold only what the high-score table keeps exactly, so the
// name the player sees is the name that is stored: characters the table's code
// page lacks are left out as they are typed or pasted, and the name stops at
// the table's 20 characters.
class TopNameValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};

} // namespace padanka
