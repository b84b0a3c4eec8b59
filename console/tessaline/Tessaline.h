#pragma once

namespace marivo::tessaline {

// Makes every class of the console's forms known to form data.
void RegisterTessalineClasses();

} // namespace marivo::tessaline
