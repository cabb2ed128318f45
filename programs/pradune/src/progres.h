#pragma once
// Pradune's data item in the pupil's results file. Its layout, read and
// written, is the item unit that the results viewer reads it with.
#include "items/pradune.h"

namespace pradune {
namespace progrès = items::pradune;
}
