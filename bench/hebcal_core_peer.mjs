// The peer of the engine benchmarks (bench/engine_bench.cpp): the same
// measures with the @hebcal/core library, each answer checked.
//   Tishri 1 of 7000: the day number of the Hebrew date, then its
//     Gregorian date.
//   Tishri 1 as a day number (hebrew2abs, the day number both sides
//     count, 1 January of year 1 being day 1) over the same spread of
//     years as ours: years 5344-6999, which the library caches, and years
//     7000-8999, which it computes each time.
//   29 September 2000 (29 Elul 5760) to its Hebrew date.
//   The same spread of random Gregorian dates, 1583 to 3239, as ours, to
//     their Hebrew dates.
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

// The generator both sides use: x := (x * 1103515245 + 12345) mod 2^31.
function spreadGenerator() {
  let state = 20240315;
  return () => {
    state = (Math.imul(state, 1103515245) + 12345) & 0x7fffffff;
    return state;
  };
}

const SPREAD = 4096;

function spreadYears(first, last) {
  const next = spreadGenerator();
  const years = [];
  for (let i = 0; i < SPREAD; ++i) years.push(first + (next() % (last - first + 1)));
  return years;
}

// Tishri 1 of each year as a day number, the years taken in turn; each
// turn's sum is checked against the day numbers counted through the
// Gregorian date of Tishri 1 (a different path in the library).
function newYearDays(years) {
  let expected = 0;
  for (const year of years) expected += greg.greg2abs(new HDate(1, months.TISHREI, year).greg());
  return (calls) => {
    let sum = 0;
    let next = 0;
    for (let i = 0; i < calls; ++i) {
      sum += HDate.hebrew2abs(years[next], months.TISHREI, 1);
      if (++next === years.length) {
        if (sum !== expected) fail('Tishri 1 as a day number');
        next = 0;
        sum = 0;
      }
    }
  };
}

function randomDates() {
  const next = spreadGenerator();
  const first = greg.greg2abs(new Date(1583, 0, 1));
  const last = greg.greg2abs(new Date(3239, 11, 31));
  const dates = [];
  let expected = 0;
  for (let i = 0; i < SPREAD; ++i) {
    const date = greg.abs2greg(first + (next() % (last - first + 1)));
    const hebrew = new HDate(date);
    const back = hebrew.greg();
    if (back.getTime() !== date.getTime()) fail('a random date did not come back');
    dates.push(date);
    expected += hebrew.getFullYear() * 512 + hebrew.getMonth() * 32 + hebrew.getDate();
  }
  return (calls) => {
    let sum = 0;
    let index = 0;
    for (let i = 0; i < calls; ++i) {
      const hebrew = new HDate(dates[index]);
      sum += hebrew.getFullYear() * 512 + hebrew.getMonth() * 32 + hebrew.getDate();
      if (++index === dates.length) {
        if (sum !== expected) fail('the Hebrew date of a random date');
        index = 0;
        sum = 0;
      }
    }
  };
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
report('peer: Tishri 1 days, years in its cache', measure(SPREAD * 500, newYearDays(spreadYears(5344, 6999))));
report('peer: Tishri 1 days, years outside it', measure(SPREAD * 500, newYearDays(spreadYears(7000, 8999))));
report('peer: 29 Sep 2000 to its Hebrew date', measure(2_000_000, gregorianToHebrew));
report('peer: random dates to Hebrew dates', measure(SPREAD * 250, randomDates()));
report('peer: every day 1583-3239 there and back', measure(1, wholeRange), 'ms', 1e6);
