#pragma once

class Object;

// Each fills the inactive root of its scene.
void BuildDesertMap(Object& root);
void BuildBeachMap(Object& root);
