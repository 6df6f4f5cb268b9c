// The peer of BM_ObservancesEveryYear (bench/observances_bench.cpp):
// @hebcal/core's HebrewCalendar.calendar for every Gregorian year from
// 1583 to 3239 with its default options (the Diaspora's holidays, Rosh
// Hodesh, fasts, special Sabbaths, modern days), in one process.
// Prints "peer: every year 1583-3239  best X ms  median Y ms"; ends with
// status 1 when the calendar gives too few events. Run it from the folder
// the library is installed in (bench/time_observances.py does).
import { HebrewCalendar } from '@hebcal/core';

const ROUNDS = 5;

function everyYear() {
  let events = 0;
  for (let year = 1583; year <= 3239; ++year) events += HebrewCalendar.calendar({ year, isHebrewYear: false }).length;
  if (events < 130000) {
    process.stderr.write(`wrong answer: ${events} events\n`);
    process.exit(1);
  }
}

everyYear();  // warm-up
const times = [];
for (let round = 0; round < ROUNDS; ++round) {
  const start = process.hrtime.bigint();
  everyYear();
  times.push(Number(process.hrtime.bigint() - start) / 1e6);
}
times.sort((a, b) => a - b);
console.log(`peer: every year 1583-3239  best ${times[0].toFixed(2)} ms  median ${times[Math.floor(ROUNDS / 2)].toFixed(2)} ms`);
