#!/usr/bin/env python3
"""Draws the cork board backgrounds procedurally and writes them as PNG files.

Every picture comes from the formulas below and a fixed random seed, so running the script
again gives the same files. Standard library only.
"""
import math
import random

from pngfile import write_png

SIZE = 384


def value_noise(seed, cells):
    """Tileable smooth noise on a grid of cells x cells, sampled in [0, 1)."""
    rnd = random.Random(seed)
    grid = [[rnd.random() for _ in range(cells)] for _ in range(cells)]

    def sample(u, v):
        x, y = u * cells, v * cells
        x0, y0 = int(x) % cells, int(y) % cells
        x1, y1 = (x0 + 1) % cells, (y0 + 1) % cells
        fx, fy = x - int(x), y - int(y)
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        top = grid[y0][x0] * (1 - fx) + grid[y0][x1] * fx
        bottom = grid[y1][x0] * (1 - fx) + grid[y1][x1] * fx
        return top * (1 - fy) + bottom * fy

    return sample


def fractal(seed, u, v, octaves, layers):
    total, amplitude, norm = 0.0, 1.0, 0.0
    for i in range(octaves):
        total += layers[i](u, v) * amplitude
        norm += amplitude
        amplitude *= 0.5
    return total / norm


def render(name, seed, colour):
    layers = [value_noise(seed + i, 4 * 2 ** i) for i in range(5)]
    pixels = bytearray()
    for y in range(SIZE):
        for x in range(SIZE):
            u, v = x / SIZE, y / SIZE
            pixels.extend(colour(u, v, lambda a, b, o=5: fractal(seed, a, b, o, layers)))
    write_png(name, pixels, SIZE, SIZE)


def clamp(c):
    return max(0, min(255, int(c)))


def wood(u, v, noise):
    # Grain runs across the picture; rings come from a warped sine.
    warp = noise(u, v) * 6
    ring = 0.5 + 0.5 * math.sin((v * 18 + warp) * math.pi)
    shade = 0.75 + 0.25 * ring
    return bytes((clamp(146 * shade), clamp(98 * shade), clamp(57 * shade)))


def cork(u, v, noise):
    n = noise(u, v)
    speck = noise((u * 7) % 1, (v * 7) % 1, 3)
    shade = 0.7 + 0.5 * n - (0.25 if speck > 0.72 else 0)
    return bytes((clamp(196 * shade), clamp(150 * shade), clamp(104 * shade)))


def paper(u, v, noise):
    shade = 0.93 + 0.07 * noise(u, v)
    return bytes((clamp(250 * shade), clamp(244 * shade), clamp(228 * shade)))


def slate(u, v, noise):
    shade = 0.8 + 0.3 * noise(u, v)
    return bytes((clamp(70 * shade), clamp(80 * shade), clamp(88 * shade)))


if __name__ == "__main__":
    render("writingdesk.png", 11, wood)
    render("cork.png", 23, cork)
    render("paper.png", 37, paper)
    render("slate.png", 41, slate)
