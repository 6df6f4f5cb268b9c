#!/usr/bin/env node
// Compares the Sabbath readings that `ozek --day` shows with those of
// @hebcal/leyning, Diaspora and Israel, on every Sabbath that is a
// festival, Hol Hamoed, Rosh Hodesh, Hanukkah or a special Sabbath.
// Run by hand, never by the tests:
//   npm install --prefix /tmp/leyning @hebcal/core @hebcal/leyning
//   NODE_PATH=/tmp/leyning/node_modules node scripts/compare-readings.mjs \
//     build/ozek 2000 2100 [step] [--all]
// With --all every Sabbath is compared, the ordinary ones too.
// Prints each difference once per kind (our texts, the oracle's, how many
// Sabbaths, the first date) and exits 1 when there is any.
import {execFileSync} from 'node:child_process';
import {pathToFileURL} from 'node:url';
const modules = process.env.NODE_PATH || '/tmp/leyning/node_modules';
const load = (name) => import(pathToFileURL(`${modules}/@hebcal/${name}/dist/esm/index.js`).href);
const {HDate, HebrewCalendar, flags} = await load('core');
const {getLeyningOnDate} = await load('leyning');

const everySabbath = process.argv.includes('--all');
const [ozek, fromYear, toYear, stepArg] = process.argv.slice(2).filter((arg) => arg !== '--all');
if (!ozek || !fromYear || !toYear) {
  console.error('usage: compare-readings.mjs OZEK FROM-YEAR TO-YEAR [STEP] [--all]');
  process.exit(2);
}
const step = Number(stepArg || 1);

const books = {
  Gen: 'Genesis', Ex: 'Exodus', Lev: 'Leviticus', Num: 'Numbers', Nu: 'Numbers',
  Deut: 'Deuteronomy', Dt: 'Deuteronomy', Josh: 'Joshua', Judge: 'Judges',
  'I Sam': 'I Samuel', 'II Sam': 'II Samuel', Sam: 'I Samuel', 'I Kings': 'I Kings',
  'II Kings': 'II Kings', Isa: 'Isaiah', Jer: 'Jeremiah', Ezek: 'Ezekiel',
  Hos: 'Hosea', Joe: 'Joel', Amos: 'Amos', Mic: 'Micah', Micah: 'Micah',
  Hab: 'Habakkuk', Zech: 'Zechariah', Mal: 'Malachi', Obad: 'Obadiah',
};
const bookPattern = /(II Kings|I Kings|II Sam|I Sam|Gen|Ex|Lev|Num|Nu|Deut|Dt|Josh|Judge|Isa|Jer|Ezek|Hos|Joe|Amos|Micah|Mic|Hab|Zech|Mal|Obad|Sam)\s*(\d+:\d+(?:-\d+(?::\d+)?)?(?:,\s*\d+:\d+(?:-\d+(?::\d+)?)?)*)/g;

// Our texts as "Book c:v-c:v" pieces, book names spelled out.
function ourReferences(lines) {
  const refs = [];
  for (const line of lines) {
    for (const match of line.matchAll(bookPattern)) {
      for (const piece of match[2].split(/,\s*/)) refs.push(`${books[match[1]]} ${piece}`);
    }
  }
  return refs;
}

// The oracle's "Genesis 1:1-6:8; Numbers 28:9-15" as pieces; a later piece
// of the same book is written without it ("Isaiah 54:1-10, 55:1").
function oracleReferences(text) {
  const refs = [];
  for (const part of (text || '').split(/;\s*/)) {
    const match = part.match(/^(.*?)\s+(\d.*)$/);
    if (!match) continue;
    for (const piece of match[2].split(/,\s*/)) refs.push(`${match[1]} ${piece}`);
  }
  return refs;
}

function ourReadings(date, israel) {
  const args = ['--day', date, '--format', 'json'];
  if (israel) args.push('--israel');
  const out = execFileSync(ozek, args, {stdio: ['ignore', 'pipe', 'ignore']}).toString();
  return JSON.parse(out).readings;
}

// Two pieces of one book in a row, the second after the first, are read
// as one (two portions joined, "Deut 29:9-30:20" and "Deut 31:1-30").
function joined(refs) {
  const parse = (ref) => {
    const match = ref.match(/^(.*) (\d+):(\d+)(?:-(?:(\d+):)?(\d+))?$/);
    if (!match) return null;
    const [, book, c1, v1, c2, v2] = match;
    return {book, from: [+c1, +v1], to: [c2 ? +c2 : +c1, v2 ? +v2 : +v1]};
  };
  const after = (a, b) => a[0] > b[0] || (a[0] === b[0] && a[1] > b[1]);
  const out = [];
  for (const ref of refs) {
    const last = out.length ? parse(out[out.length - 1]) : null;
    const next = parse(ref);
    if (last && next && last.book === next.book && after(next.from, last.to)) {
      out[out.length - 1] = `${last.book} ${last.from[0]}:${last.from[1]}-${next.to[0]}:${next.to[1]}`;
    } else {
      out.push(next ? `${next.book} ${next.from[0]}:${next.from[1]}-${next.to[0]}:${next.to[1]}` : ref);
    }
  }
  return out.join('; ');
}

// The Prophets reading of the day: the replacing one where there is one;
// the notes of added verses are left out.
function prophetsOfDay(lines) {
  const readings = lines.filter((line) => !/ add /.test(line));
  return readings.length > 1 ? readings.slice(1) : readings;
}

function isoDate(d) {
  const pad = (n, w) => String(n).padStart(w, '0');
  return `${pad(d.getFullYear(), 4)}-${pad(d.getMonth() + 1, 2)}-${pad(d.getDate(), 2)}`;
}

// Sabbaths whose readings are not the weekly portion's alone.
const special = flags.CHAG | flags.CHOL_HAMOED | flags.ROSH_CHODESH | flags.SPECIAL_SHABBAT |
  flags.MINOR_HOLIDAY | flags.MAJOR_FAST | (everySabbath ? flags.PARSHA_HASHAVUA : 0);
function specialSabbaths(year, israel) {
  const events = HebrewCalendar.calendar({year, isHebrewYear: false, il: israel, noModern: true, sedrot: everySabbath});
  const days = new Map();
  for (const ev of events) {
    const hd = ev.getDate();
    if (hd.getDay() !== 6) continue;
    const isHanukkah = ev.getDesc().startsWith('Chanukah');
    if (!(ev.getFlags() & special) && !isHanukkah) continue;
    if (ev.getDesc().startsWith('Erev')) continue;
    days.set(hd.abs(), hd);
  }
  // The Sabbath before Rosh Hodesh.
  for (let d = new HDate(1, 1, year).greg(); d.getFullYear() === year; d.setDate(d.getDate() + 1)) {
    const hd = new HDate(d);
    if (hd.getDay() === 6 && hd.next().getDate() === 30 || hd.getDay() === 6 && hd.next().getDate() === 1)
      if (hd.getMonth() !== 6) days.set(hd.abs(), hd);
  }
  return [...days.values()];
}

const differences = new Map();
for (let year = Number(fromYear); year <= Number(toYear); year += step) {
  for (const israel of [false, true]) {
    for (const hd of specialSabbaths(year, israel)) {
      const leyning = getLeyningOnDate(hd, israel);
      if (!leyning) continue;
      const date = isoDate(hd.greg());
      const ours = ourReadings(date, israel);
      const torah = joined(ourReferences(ours.torah));
      const prophets = joined(ourReferences(prophetsOfDay(ours.prophets)));
      const oracleTorah = joined(oracleReferences((leyning.summary || '').replace(/; (Ecclesiastes|Song of Songs|Ruth).*/, '')));
      const oracleProphets = joined(oracleReferences(leyning.haftara));
      for (const [what, a, b, text] of [['Torah', torah, oracleTorah, ours.torah],
                                        ['Prophets', prophets, oracleProphets, ours.prophets]]) {
        if (a === b) continue;
        const key = `${israel ? 'Israel' : 'Diaspora'} ${what}: ${text.join(' | ')}\n    oracle: ${b}  (${leyning.name.en})`;
        const seen = differences.get(key) || {count: 0, first: `${date} ${hd.render('en')}`};
        seen.count += 1;
        differences.set(key, seen);
      }
    }
  }
}
for (const [key, seen] of differences) console.log(`${key}\n    ${seen.count} Sabbaths, first ${seen.first}`);
process.exit(differences.size ? 1 : 0);
