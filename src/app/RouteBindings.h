#pragma once

/// Says which screen stands behind each of the `Routes`. This is the only place that knows them all.
void bindRoutes();
