// A mesh's depth as the sun sees it.

#include mesh_input

#ifdef VERTEX
uniform mat4 toSun;

void main() {
    gl_Position = toSun * vec4(vec4(position, 1.0) * ToWorld(), 1.0);
}
#else
void main() {}
#endif
