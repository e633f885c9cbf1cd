#!/usr/bin/env python3
"""Draws nightsky.png, the starry background of the "Space dreams" writing theme.

A deep blue gradient with a faint band of haze and scattered stars, all from formulas and a
fixed random seed, so running the script again gives the same file. Standard library only.
"""
import math
import random

from pngfile import write_png

WIDTH, HEIGHT = 1280, 720


def main():
    rnd = random.Random(1977)
    pixels = bytearray(WIDTH * HEIGHT * 3)
    for y in range(HEIGHT):
        t = y / HEIGHT
        for x in range(WIDTH):
            # A diagonal band of haze across a sky that darkens towards the top.
            band = math.exp(-((x / WIDTH - 0.25 - 0.6 * t) ** 2) / 0.02)
            r = 6 + 14 * t + 30 * band
            g = 8 + 16 * t + 22 * band
            b = 26 + 40 * t + 50 * band
            i = (y * WIDTH + x) * 3
            pixels[i:i + 3] = bytes((int(r), int(g), int(b)))
    for _ in range(2600):
        x, y = rnd.randrange(WIDTH), rnd.randrange(HEIGHT)
        light = rnd.random() ** 3
        size = 2 if light > 0.7 else 1
        tint = rnd.choice(((255, 255, 255), (200, 215, 255), (255, 235, 200)))
        for dy in range(size):
            for dx in range(size):
                px, py = min(x + dx, WIDTH - 1), min(y + dy, HEIGHT - 1)
                i = (py * WIDTH + px) * 3
                for c in range(3):
                    pixels[i + c] = min(255, int(pixels[i + c] + tint[c] * (0.25 + 0.75 * light)))
    write_png("nightsky.png", pixels, WIDTH, HEIGHT)


if __name__ == "__main__":
    main()
