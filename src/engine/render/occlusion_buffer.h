#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

/// A coarse picture of how near the walls, floors and ceilings of a view are, which tells what they hide.
class OcclusionBuffer {
public:
    void Begin(const glm::mat4& viewProjection);
    /// Draws opaque triangles, given by three world positions each, clockwise from their visible side.
    void AddOccluders(std::span<const glm::vec3> corners);
    /// True when no part of the box can be seen past the occluders added so far.
    bool Hides(const glm::vec3& low, const glm::vec3& high) const;

private:
    static constexpr int kWidth = 192;
    static constexpr int kHeight = 108;

    /// Column, row and nearness of a point in front of the eye.
    static glm::vec3 ToCell(const glm::vec4& clip);
    void Fill(glm::vec3 a, glm::vec3 b, glm::vec3 c);

    glm::mat4 toClip{1};
    /// One over the depth, which is linear across a triangle's picture; 0 where nothing stands.
    std::vector<float> nearness;
};
