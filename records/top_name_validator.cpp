/*
 * Corrects the field's text in place and then accepts it, so unsuitable input is trimmed rather
 * than refused.
 */
#include "records/top_name_validator.h"

#include "records/name_codec.h"

#include <algorithm>

namespace padanka {

QValidator::State TopNameValidator::validate(QString& input, int& position) const {
    const QString kept = KeepableTopName(input);
    if (kept != input) {
        // Counts what survives in front of the cursor, so characters dropped there pull it back
        // with them.
        position = int(std::min(KeepableTopName(input.left(position)).size(), kept.size()));
        input = kept;
    }
    return Acceptable;
}

} // namespace padanka
