// Draws the page's icons (icon-192.png, icon-512.png) into the folder given: the game's ball on
// its night-blue court, inside the middle four fifths so a phone may crop it to any shape.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'latin1');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}
function png(size, rgba) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8;  // bits per channel
  header[9] = 6;  // RGBA
  const rows = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; y++) rgba.copy(rows, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
                        chunk('IDAT', deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

const court = [13, 22, 38];
const leather = [201, 108, 46];
const seam = [28, 22, 24];
// The colour at (x, y), both in -1..1 from the icon's middle.
function colour(x, y) {
  const r = Math.hypot(x, y);
  const ball = 0.72;
  if (r > ball) {
    const glow = Math.max(0, 1 - (r - ball) / 0.35) * 0.35;  // the warm light round the ball
    return court.map((c, i) => c + (leather[i] - c) * glow);
  }
  const u = x / ball, v = y / ball;
  const w = 0.035;  // half a seam's width, in the ball's radius
  const onSeam = Math.abs(u) < w || Math.abs(v) < w ||
                 Math.abs(Math.hypot(u - 1.25, v) - 0.95) < w ||
                 Math.abs(Math.hypot(u + 1.25, v) - 0.95) < w || r > ball * 0.965;
  if (onSeam) return seam;
  // Lit from the upper left.
  const light = 1.12 - 0.45 * Math.hypot(u + 0.35, v + 0.35);
  return leather.map((c) => Math.min(255, c * light));
}

function draw(size) {
  const rgba = Buffer.alloc(size * size * 4);
  const n = 4;  // samples a side, for smooth edges
  for (let py = 0; py < size; py++) {
    for (let px = 0; px < size; px++) {
      const sum = [0, 0, 0];
      for (let sy = 0; sy < n; sy++) {
        for (let sx = 0; sx < n; sx++) {
          const c = colour(((px + (sx + 0.5) / n) / size) * 2 - 1, ((py + (sy + 0.5) / n) / size) * 2 - 1);
          for (let i = 0; i < 3; i++) sum[i] += c[i];
        }
      }
      const at = (py * size + px) * 4;
      for (let i = 0; i < 3; i++) rgba[at + i] = Math.round(sum[i] / (n * n));
      rgba[at + 3] = 255;
    }
  }
  return png(size, rgba);
}

const folder = process.argv[2] || '.';
for (const size of [192, 512]) writeFileSync(join(folder, `icon-${size}.png`), draw(size));
