// The peer of bench/time_batch.py: one node process that converts every
// Gregorian date of a file (month/day/year, one a line) to the Jewish date
// with the @hebcal/core library and prints month/day/year in civheb's
// month numbering (1 Tishri .. 12 Elul, 6 Adar or Adar I, 13 Adar II).
// Run it from the folder the library is installed in:
//   cd /tmp/hebcal-peer && node --input-type=module -e "$(cat hebcal_peer.mjs)" dates.txt
import { readFileSync, writeSync } from 'node:fs';
import { HDate } from '@hebcal/core';

// The library counts months from Nisan (1) to Adar (12) and Adar II (13).
function civhebMonth(month) {
  if (month === 13) return 13;
  return month >= 7 ? month - 6 : month + 6;
}

const lines = readFileSync(process.argv[1], 'utf8').split('\n');
const out = [];
for (const line of lines) {
  if (line === '') continue;
  const [month, day, year] = line.split('/').map(Number);
  const date = new Date(year, month - 1, day);
  date.setFullYear(year);  // years below 100 are not moved to the 1900s
  const hebrew = new HDate(date);
  out.push(`${civhebMonth(hebrew.getMonth())}/${hebrew.getDate()}/${hebrew.getFullYear()}`);
}
writeSync(1, out.join('\n') + '\n');
