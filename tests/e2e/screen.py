"""The pixels of a screenshot, for the end-to-end tests: Screen(path).rgb(x, y)."""
import subprocess


class Screen:
    def __init__(self, path):
        data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                              capture_output=True).stdout
        # A binary PPM: "P6", width, height and 255, each followed by one blank.
        fields, position = [], 0
        while len(fields) < 4:
            while data[position:position + 1].isspace():
                position += 1
            start = position
            while not data[position:position + 1].isspace():
                position += 1
            fields.append(data[start:position])
        self.width, self.height = int(fields[1]), int(fields[2])
        self._pixels = data[position + 1:]

    def rgb(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise IndexError(f"pixel {x},{y} is off the {self.width} x {self.height} screen")
        i = 3 * (y * self.width + x)
        return tuple(self._pixels[i:i + 3])
