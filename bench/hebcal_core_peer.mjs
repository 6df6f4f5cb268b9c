// The peer of the engine benchmarks (bench/engine_bench.cpp): the same
// three measures with the @hebcal/core library, each answer checked.
//   Tishri 1 of 7000: the day number of the Hebrew date, then its
//     Gregorian date.
//   29 September 2000 (29 Elul 5760) to its Hebrew date.
//   Every day from 1 January 1583 to 31 December 3239 to its Hebrew date
//     and back to the Gregorian date.
// Prints one line a measure, "name  best ns  median ns" (whole-range
// figures in ms), and ends with status 1 on a wrong answer. Run it from
// the folder the library is installed in (bench/time_core_peer.py does;
// bench/peer.py prints that folder):
//   s=$PWD/bench/hebcal_core_peer.mjs; cd "$(bench/peer.py)" && node --input-type=module -e "$(cat "$s")"
import { HDate, greg, months } from '@hebcal/core';

const ROUNDS = 7;

function fail(what) {
  process.stderr.write(`wrong answer: ${what}\n`);
  process.exit(1);
}

// Runs body(n) ROUNDS times after one warm-up; returns the best and the
// median nanoseconds a call.
function measure(calls, body) {
  body(calls);
  const times = [];
  for (let round = 0; round < ROUNDS; ++round) {
    const start = process.hrtime.bigint();
    body(calls);
    times.push(Number(process.hrtime.bigint() - start) / calls);
  }
  times.sort((a, b) => a - b);
  return [times[0], times[Math.floor(times.length / 2)]];
}

function newYear7000(calls) {
  let date = null;
  for (let i = 0; i < calls; ++i) date = greg.abs2greg(HDate.hebrew2abs(7000, months.TISHREI, 1));
  if (date.getFullYear() !== 3239 || date.getMonth() !== 8 || date.getDate() !== 20) fail('Tishri 1 of 7000');
}

function gregorianToHebrew(calls) {
  const date = new Date(2000, 8, 29);
  let hebrew = null;
  for (let i = 0; i < calls; ++i) hebrew = new HDate(date);
  if (hebrew.getFullYear() !== 5760 || hebrew.getMonth() !== months.ELUL || hebrew.getDate() !== 29)
    fail('the Hebrew date of 29 September 2000');
}

function wholeRange() {
  let wrong = 0;
  for (let year = 1583; year <= 3239; ++year) {
    for (let month = 0; month < 12; ++month) {
      const length = greg.daysInMonth(month + 1, year);
      for (let day = 1; day <= length; ++day) {
        const back = new HDate(new Date(year, month, day)).greg();
        if (back.getFullYear() !== year || back.getMonth() !== month || back.getDate() !== day) ++wrong;
      }
    }
  }
  if (wrong !== 0) fail(`${wrong} days did not come back`);
}

function report(name, [best, median], unit = 'ns', scale = 1) {
  const show = (x) => (x / scale).toFixed(unit === 'ns' ? 1 : 2).padStart(9);
  console.log(`${name.padEnd(40)} best ${show(best)} ${unit}   median ${show(median)} ${unit}`);
}

report('peer: Tishri 1 of 7000', measure(2_000_000, newYear7000));
report('peer: 29 Sep 2000 to its Hebrew date', measure(2_000_000, gregorianToHebrew));
report('peer: every day 1583-3239 there and back', measure(1, wholeRange), 'ms', 1e6);
