#pragma once

// Names, window behaviour and caches for the whole process; called once the
// application object exists.
void configureApplication();
