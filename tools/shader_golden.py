#!/usr/bin/env python3
"""Writes the golden pictures of the post-processing effects under
tests/corvex/graphics/shaders/golden/: a 16 x 16 test picture, its blurs and
sharpenings computed by scipy.ndimage.correlate (the independent reference for
the blur and sharpen kernels) and its sepia, invert and grey versions computed
by ImageMagick's -color-matrix. Run from the repository root; needs
python3-scipy and ImageMagick's `convert`. The tests need neither."""
import subprocess

import numpy as np
from scipy.ndimage import correlate

OUT = "tests/corvex/graphics/shaders/golden/"
SIZE = 16


def test_picture():
    """Smooth ramps, a hard-edged block and a checkered corner, all opaque."""
    img = np.zeros((SIZE, SIZE, 3), dtype=np.float64)
    for y in range(SIZE):
        for x in range(SIZE):
            r = 40 + 11 * x + 3 * y
            g = 200 - 9 * y + 2 * x
            b = 60 + ((x * 7 + y * 13) % 120)
            if 4 <= x < 9 and 5 <= y < 11:
                r, g, b = 230, 30, 90
            if x >= 12 and y >= 12 and (x + y) % 2 == 0:
                r, g, b = 10, 10, 250
            img[y, x] = (r, g, b)
    return np.clip(img, 0, 255).astype(np.uint8)


def write_png(path, rgb):
    """Through ImageMagick, from a binary PPM."""
    h, w, _ = rgb.shape
    ppm = b"P6 %d %d 255\n" % (w, h) + rgb.astype(np.uint8).tobytes()
    subprocess.run(["convert", "ppm:-", "-strip", "-define", "png:color-type=2", path], input=ppm, check=True)


def read_ppm(data):
    parts = data.split(maxsplit=4)
    w, h = int(parts[1]), int(parts[2])
    return np.frombuffer(parts[4], dtype=np.uint8)[: w * h * 3].reshape(h, w, 3)


def quantise(values):
    """As GL stores a float colour in an 8-bit channel: clamped, then rounded."""
    return np.floor(np.clip(values, 0.0, 1.0) * 255.0 + 0.5).astype(np.uint8)


def blur_kernel(radius, dx, dy):
    """The 9 taps k * radius / width * (dx, dy) for k = -4 .. 4. Texture y runs
    up the screen, picture rows down it, so a tap's row offset is negated."""
    weights = {0: 0.2270270270, 1: 0.1945945946, 2: 0.1216216216, 3: 0.0540540541, 4: 0.0162162162}
    offsets = [(round(-k * radius * dy), round(k * radius * dx)) for k in range(-4, 5)]
    reach = max(max(abs(r), abs(c)) for r, c in offsets)
    kernel = np.zeros((2 * reach + 1, 2 * reach + 1))
    for k, (r, c) in zip(range(-4, 5), offsets):
        kernel[reach + r, reach + c] += weights[abs(k)]
    return kernel


def sharpen_kernel(amount):
    kernel = np.zeros((3, 3))
    kernel[1, 1] = 1 + 4 * amount
    for r, c in ((0, 1), (2, 1), (1, 0), (1, 2)):
        kernel[r, c] = -amount
    return kernel


def filtered(picture, kernel):
    channels = [correlate(picture[:, :, i] / 255.0, kernel, mode="nearest") for i in range(3)]
    return quantise(np.stack(channels, axis=2))


def color_matrix(input_path, rows):
    """ImageMagick's -color-matrix in its 6 x 6 form (offsets as fractions in
    the last column)."""
    full = [list(r) for r in rows]
    matrix = "6x6: " + " ".join("%.10g" % v for row in full for v in row)
    ppm = subprocess.run(["convert", input_path, "-color-matrix", matrix, "-depth", "8", "ppm:-"], check=True,
                         capture_output=True).stdout
    return read_ppm(ppm)


def main():
    picture = test_picture()
    write_png(OUT + "shader_input.png", picture)
    for name, (radius, dx, dy) in {"blur_r1_x": (1, 1, 0), "blur_r1_y": (1, 0, 1), "blur_r2_xy": (2, 1, 1)}.items():
        write_png(OUT + "shader_%s.png" % name, filtered(picture, blur_kernel(radius, dx, dy)))
    for name, amount in {"sharpen_2": 2.0, "sharpen_0_25": 0.25}.items():
        write_png(OUT + "shader_%s.png" % name, filtered(picture, sharpen_kernel(amount)))

    identity_tail = [[0, 0, 0, 1, 0, 0], [0, 0, 0, 0, 1, 0], [0, 0, 0, 0, 0, 1]]
    matrices = {
        "sepia": [[0.393, 0.769, 0.189, 0, 0, 0], [0.349, 0.686, 0.168, 0, 0, 0], [0.272, 0.534, 0.131, 0, 0, 0]],
        "invert": [[-1, 0, 0, 0, 0, 1], [0, -1, 0, 0, 0, 1], [0, 0, -1, 0, 0, 1]],
        "grayscale": [[0.299, 0.587, 0.114, 0, 0, 0]] * 3,
    }
    for name, rows in matrices.items():
        write_png(OUT + "shader_%s.png" % name, color_matrix(OUT + "shader_input.png", rows + identity_tail))


main()
