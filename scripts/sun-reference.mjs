#!/usr/bin/env node
// Prints the rows of the solar reference table in tests/core/solar_test.cpp
// from @hebcal/core's Zmanim, an independent calculator of the same
// published formulas. Run by hand, never by the build or the tests:
//
//   node scripts/sun-reference.mjs "$(bench/peer.py)"
//
//   node scripts/sun-reference.mjs "$(bench/peer.py)" day
//
// prints instead the rows of tests/core/day_times_test.cpp.
//
// Each row of the first is a place, a date and the universal times at
// which the sun's centre is 16.1, 11.5 and 0.833 degrees below the horizon
// in the morning and 0.833 and 8.5 in the evening ("" where it never is);
// of the second, a place, a date and the thirteen times of the day.
//
// The library puts the sun of the day after on the date asked for in
// every century but those of the years 2000-2099 and 3200-3299: its
// Julian day truncates 2 - A + A/4 where the whole part of A/4 is meant.
// There the day before is asked for, and the answer moved on by a day.
import path from 'node:path';
import {pathToFileURL} from 'node:url';

const peer = process.argv[2];
if (!peer) {
  console.error('usage: sun-reference.mjs PEER_FOLDER (see bench/peer.py)');
  process.exit(2);
}
const library = path.join(path.resolve(peer), 'node_modules', '@hebcal', 'core', 'dist', 'esm', 'index.js');
const {GeoLocation, Zmanim} = await import(pathToFileURL(library).href);

const places = [
  ['newYork', 40.7128, -74.006],
  ['jerusalem', 31.778, 35.235],
  ['sydney', -33.8688, 151.2093],
  ['quito', -0.1807, -78.4678],
  ['reykjavik', 64.1466, -21.9426],
  ['rovaniemi', 66.5039, 25.7294],
  ['tromso', 69.6492, 18.9553],
  ['ushuaia', -54.8019, -68.303],
];
const dates = [
  [1583, 1, 1], [1583, 6, 21],
  [2027, 3, 14], [2027, 3, 20], [2027, 3, 28], [2027, 6, 21], [2027, 9, 23],
  [2027, 10, 3], [2027, 11, 7], [2027, 12, 21],
  [3239, 6, 21], [3239, 12, 31],
];
const events = [[16.1, true], [11.5, true], [0.833, true], [0.833, false], [8.5, false]];

// Whether the library's Julian day of the date is a day late.
function late(year, month) {
  const y = month <= 2 ? year - 1 : year;
  const a = Math.trunc(y / 100);
  return Math.trunc(2 - a + a / 4) !== 2 - a + Math.floor(a / 4);
}

const dayMs = 86400000;
const dayTimes = (zmanim) => [
  zmanim.alotHaShachar(), zmanim.misheyakir(), zmanim.seaLevelSunrise(), zmanim.sofZmanShma(),
  zmanim.sofZmanShmaMGA(), zmanim.sofZmanTfilla(), zmanim.sofZmanTfillaMGA(), zmanim.chatzot(),
  zmanim.minchaGedola(), zmanim.minchaKetana(), zmanim.plagHaMincha(), zmanim.seaLevelSunset(),
  zmanim.tzeit(8.5)];
const text = (t) => isNaN(t.getTime()) ? '""' : '"' + t.toISOString().slice(0, 19) + '"';

if (process.argv[3] === 'day') {
  const dayPlaces = places.filter(([name]) => ['newYork', 'jerusalem', 'sydney', 'reykjavik'].includes(name));
  for (const [name, lat, lon] of dayPlaces) {
    const gloc = new GeoLocation(null, lat, lon, 0, 'UTC');
    for (const [y, m, d] of [[2027, 4, 21], [2027, 6, 21], [2027, 12, 21]]) {
      const zmanim = new Zmanim(gloc, new Date(y, m - 1, d), false);
      console.log(`    {${(name + ',').padEnd(10)} {${y}, ${m}, ${d}},`);
      console.log(`     {${dayTimes(zmanim).map(text).join(', ')}}},`);
    }
  }
  process.exit(0);
}

for (const [name, lat, lon] of places) {
  const gloc = new GeoLocation(null, lat, lon, 0, 'UTC');
  for (const [y, m, d] of dates) {
    const shift = late(y, m) ? 1 : 0;
    const asked = new Date(Date.UTC(y, m - 1, d - shift));
    const zmanim = new Zmanim(gloc, new Date(asked.getUTCFullYear(), asked.getUTCMonth(), asked.getUTCDate()), false);
    const cells = events.map(([angle, rising]) => {
      const t = angle === 0.833 ? (rising ? zmanim.seaLevelSunrise() : zmanim.seaLevelSunset())
                                : zmanim.timeAtAngle(angle, rising);
      if (isNaN(t.getTime())) return '""';
      return '"' + new Date(t.getTime() + shift * dayMs).toISOString().slice(0, 19) + '"';
    });
    const date = `{${y}, ${m}, ${d}},`;
    console.log(`    {${(name + ',').padEnd(10)} ${date.padEnd(15)} ${cells.join(', ')}},`);
  }
}
