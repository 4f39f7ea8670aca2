/*
 * Prefixes file names with a folder fixed at compile time.
 */
#include "shot_places.h"

namespace selkirn::testing_support {

// SELKIRN_SHOT_DIR must expand to a string literal.
QString ShotPath(const QString& file) { return QStringLiteral(SELKIRN_SHOT_DIR "/") + file; }

}  // namespace selkirn::testing_support
