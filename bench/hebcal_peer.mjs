// The peer of bench/time_batch.py: one node process that converts every
// date of a file, one a line, with the @hebcal/core library, and prints
// the answers as the converters do.
//   hebcal_peer.mjs dates.txt
//     Gregorian month/day/year to the Jewish date as civheb - prints it,
//     month/day/year in civheb's month numbering (1 Tishri .. 12 Elul,
//     6 Adar or Adar I, 13 Adar II).
//   hebcal_peer.mjs dates.txt to-gregorian
//     Jewish month/day/year in that numbering to the Gregorian date as
//     hebciv - prints it, month/day/year.
// Run it from the folder the library is installed in (bench/peer.py
// prints it, installing the library when it is missing):
//   s=$PWD/bench/hebcal_peer.mjs; cd "$(bench/peer.py)" &&
//     node --input-type=module -e "$(cat "$s")" dates.txt
import { readFileSync, writeSync } from 'node:fs';
import { HDate, greg } from '@hebcal/core';

// The library counts months from Nisan (1) to Adar (12) and Adar II (13).
function civhebMonth(month) {
  if (month === 13) return 13;
  return month >= 7 ? month - 6 : month + 6;
}

function libraryMonth(month) {
  if (month === 13) return 13;
  return month <= 6 ? month + 6 : month - 6;
}

function toJewish(month, day, year) {
  const date = new Date(year, month - 1, day);
  date.setFullYear(year);  // years below 100 are not moved to the 1900s
  const hebrew = new HDate(date);
  return `${civhebMonth(hebrew.getMonth())}/${hebrew.getDate()}/${hebrew.getFullYear()}`;
}

function toGregorian(month, day, year) {
  const date = greg.abs2greg(HDate.hebrew2abs(year, libraryMonth(month), day));
  return `${date.getMonth() + 1}/${date.getDate()}/${date.getFullYear()}`;
}

const convert = process.argv[2] === 'to-gregorian' ? toGregorian : toJewish;
const lines = readFileSync(process.argv[1], 'utf8').split('\n');
const out = [];
for (const line of lines) {
  if (line === '') continue;
  const [month, day, year] = line.split('/').map(Number);
  out.push(convert(month, day, year));
}
writeSync(1, out.join('\n') + '\n');
