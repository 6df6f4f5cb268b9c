// The peer of the day-times benchmarks (bench/day_times_bench.cpp): a
// whole year of the day's thirteen times at New York in 2027 with
// @hebcal/core's Zmanim, as moments (Date objects), and the same as ISO
// date-times with their offset on the zone's clock; one answer checked.
// Prints one line a measure, "name  best ms  median ms" of processor
// time, and ends with status 1 on a wrong answer. Run it from the folder
// the library is installed in (bench/time_day_times_peer.py does):
//   s=$PWD/bench/hebcal_zmanim_peer.mjs; cd "$(bench/peer.py)" && node --input-type=module -e "$(cat "$s")"
import { GeoLocation, Zmanim } from '@hebcal/core';

const ROUNDS = 15;
const zone = 'America/New_York';
const place = new GeoLocation(null, 40.7128, -74.006, 0, zone);

function fail(what) {
  process.stderr.write(`wrong answer: ${what}\n`);
  process.exit(1);
}

function dayTimes(zmanim) {
  return [zmanim.alotHaShachar(), zmanim.misheyakir(), zmanim.seaLevelSunrise(), zmanim.sofZmanShma(),
          zmanim.sofZmanShmaMGA(), zmanim.sofZmanTfilla(), zmanim.sofZmanTfillaMGA(), zmanim.chatzot(),
          zmanim.minchaGedola(), zmanim.minchaKetana(), zmanim.plagHaMincha(), zmanim.seaLevelSunset(),
          zmanim.tzeit(8.5)];
}

function year() {
  const times = [];
  for (let day = 0; day < 365; ++day) times.push(dayTimes(new Zmanim(place, new Date(2027, 0, 1 + day), false)));
  if (Math.abs(times[110][2].getTime() - Date.UTC(2027, 3, 21, 10, 8, 35)) > 60000) fail('sunrise of 21 April');
  return times;
}

function yearOnTheClock() {
  const texts = year().map((day) => day.map((time) => Zmanim.formatISOWithTimeZone(zone, time)));
  if (!texts[110][2].startsWith('2027-04-21T06:08')) fail(`sunrise of 21 April on the clock: ${texts[110][2]}`);
}

// Runs body ROUNDS times after one warm-up; returns the best and the
// median processor milliseconds of a run.
function measure(body) {
  body();
  const times = [];
  for (let round = 0; round < ROUNDS; ++round) {
    const start = process.cpuUsage();
    body();
    const used = process.cpuUsage(start);
    times.push((used.user + used.system) / 1000);
  }
  times.sort((a, b) => a - b);
  return [times[0], times[Math.floor(times.length / 2)]];
}

function report(name, [best, median]) {
  console.log(`${name.padEnd(40)} best ${best.toFixed(2).padStart(9)} ms   median ${median.toFixed(2).padStart(9)} ms`);
}

report('peer: a year of day times', measure(year));
report('peer: a year of day times on the clock', measure(yearOnTheClock));
