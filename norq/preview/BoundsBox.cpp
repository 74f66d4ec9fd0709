/*
 * Gives BoundsBox its virtual destructor here, defaulted and out of line.
 */
#include "norq/preview/BoundsBox.h"

namespace norqs {

BoundsBox::~BoundsBox() = default;

}  // namespace norqs
