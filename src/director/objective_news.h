#pragma once

enum class Line : int;

/// Tells the local player that the objective has moved on: a fading line on the screen, and a chime.
void ShowObjectiveNews(Line line);
