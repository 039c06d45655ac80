// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { parseTaskInput } from './parseTaskInput';

import { chooseRuleLanguages } from './ruleCompile';

// Tuesday 10 March 2026, 10:00 (tests run with TZ=UTC)
const NOW = new Date(2026, 2, 10, 10, 0);

type Case = [text: string, expected: Record<string, unknown>];

function table(language: string, cases: Case[]) {
  it.each(cases)('%j', (text, expected) => {
    const r = parseTaskInput(text, { now: NOW, language });
    expect(r).toMatchObject(expected);
    for (const m of r.matches) expect(text.slice(m.start, m.end)).toBe(m.text);
  });
}

describe('choosing rule languages', () => {
  it.each<[string, string, string[]]>([
    ['Zahnarzt morgen', 'en', ['de']],
    ['Dentist tomorrow', 'de-AT', ['de']],
    ['Dentist tomorrow', 'pt_BR', ['pt']],
    ['afspraak morgen', 'nl', ['de']],
    ['치과 tomorrow', 'ko', []],
    ['Call mom tomorrow', 'en', []],
    ['lunes y mañana demain', 'it', ['it', 'fr', 'es']],
  ])('%j with %s', (text, ui, expected) => {
    expect(chooseRuleLanguages(text, ui)).toEqual(expected);
  });
});

describe('German', () => {
  table('de', [
    ['Zahnarzt morgen um 9', { title: 'Zahnarzt', due: { date: '2026-03-11', time: '09:00' }, hasExplicitDate: true }],
    ['Zahnarzt übermorgen 14:30', { due: { date: '2026-03-12', time: '14:30' } }],
    ['Bericht bis Freitag', { title: 'Bericht', deadline: { date: '2026-03-13', time: null }, due: null }],
    ['Yoga jeden Montag und Mittwoch', { title: 'Yoga', recurrence: { freq: 'weekly', interval: 1, byWeekday: [1, 3] } }],
    ['Sport montags', { recurrence: { freq: 'weekly', byWeekday: [1] } }],
    ['Miete jeden 3. des Monats', { title: 'Miete', recurrence: { freq: 'monthly', byMonthDay: 3 }, due: { date: '2026-04-03', time: null } }],
    ['Gießen alle 3 Tage', { recurrence: { freq: 'daily', interval: 3 } }],
    ['Putzen alle zwei Wochen', { recurrence: { freq: 'weekly', interval: 2 } }],
    ['Treffen am 24.12.', { title: 'Treffen', due: { date: '2026-12-24', time: null } }],
    ['Treffen am 5. April um 10 Uhr', { due: { date: '2026-04-05', time: '10:00' } }],
    ['Treffen nächsten Montag', { due: { date: '2026-03-16', time: null } }],
    ['Lesen in 3 Tagen', { due: { date: '2026-03-13', time: null } }],
    ['Meeting heute abend um 7', { due: { date: '2026-03-10', time: '19:00' } }],
    ['Übung werktags', { recurrence: { freq: 'weekdays' } }],
    ['Pillen täglich 10 mal', { recurrence: { freq: 'daily', until: '2026-03-19' } }],
    ['Guten Morgen sagen', { due: null, title: 'Guten Morgen sagen' }],
    ['Treffen am 31.02.', { due: null }],
    // um H without minutes is a time only before what may follow a date
    ['Essen um 9 Personen', { due: null, title: 'Essen um 9 Personen' }],
    ['Treffen morgen um 9 Leute', { due: { date: '2026-03-11', time: null }, title: 'Treffen um 9 Leute' }],
    ['Essen um 9, danach Kino', { due: { date: '2026-03-11', time: '09:00' }, title: 'Essen, danach Kino' }],
    ['Essen um 9 bitte', { due: { date: '2026-03-11', time: '09:00' }, title: 'Essen bitte' }],
    ['Essen um 9 am Montag', { due: { date: '2026-03-16', time: '09:00' }, title: 'Essen' }],
    ['Sitzung um 9 heute', { due: { date: '2026-03-10', time: '09:00' } }],
    ['Essen um 9  Personen', { due: { date: '2026-03-11', time: '09:00' } }],
    ['Essen um 9:30 Personen', { due: { date: '2026-03-11', time: '09:30' } }],
  ]);
});

describe('French', () => {
  table('fr', [
    ["Réunion chaque lundi jusqu'à fin mars", { title: 'Réunion', recurrence: { freq: 'weekly', byWeekday: [1], until: '2026-03-31' } }],
    ["Réunion chaque lundi jusqu'à fin février", { recurrence: { until: '2027-02-28' } }],
    ['Appeler demain à 15h30', { title: 'Appeler', due: { date: '2026-03-11', time: '15:30' } }],
    ['Rapport avant vendredi', { deadline: { date: '2026-03-13', time: null } }],
    ['Sport tous les jours', { recurrence: { freq: 'daily', interval: 1 } }],
    ['Sport un lundi sur deux', { recurrence: { freq: 'weekly', interval: 2, byWeekday: [1] } }],
    ['Courses le 3 mai', { due: { date: '2026-05-03', time: null } }],
    ['Dîner ce soir à 8h', { due: { date: '2026-03-10', time: '20:00' } }],
    ['Payer le 5 de chaque mois', { title: 'Payer', recurrence: { freq: 'monthly', byMonthDay: 5 } }],
    ['Payer le 5 du mois', { recurrence: { freq: 'monthly', byMonthDay: 5 } }],
    ['Lire dans 2 semaines', { due: { date: '2026-03-24', time: null } }],
    ["Réunion chaque lundi jusqu'à fin d'avril", { title: 'Réunion', recurrence: { until: '2026-04-30' } }],
    ['Réunion chaque lundi jusqu’à fin d’avril', { title: 'Réunion', recurrence: { until: '2026-04-30' } }],
    ["Réunion chaque lundi jusqu'à la fin d'octobre", { recurrence: { until: '2026-10-31' } }],
    ["Réunion chaque lundi jusqu'à la fin de janvier 2027", { recurrence: { until: '2027-01-31' } }],
    ["Réunion chaque lundi jusqu'en avril", { recurrence: { until: '2026-04-30' } }],
  ]);
});

describe('Spanish', () => {
  table('es', [
    ['Cena de las 5', { title: 'Cena', due: { date: '2026-03-11', time: '05:00' } }],
    ['Cena de las 5 personas', { due: null, title: 'Cena de las 5 personas' }],
    ['Llamar mañana a las 4 de la tarde', { title: 'Llamar', due: { date: '2026-03-11', time: '16:00' } }],
    ['Gimnasio cada lunes y jueves', { recurrence: { freq: 'weekly', byWeekday: [1, 4] } }],
    ['Regar cada 2 días', { recurrence: { freq: 'daily', interval: 2 } }],
    ['Informe antes del viernes', { deadline: { date: '2026-03-13', time: null } }],
    ['Pagar el 15 de cada mes', { recurrence: { freq: 'monthly', byMonthDay: 15 }, due: { date: '2026-03-15', time: null } }],
    ['Viaje el 20 de abril', { due: { date: '2026-04-20', time: null } }],
    ['Visitar a Domingo', { due: null }],
    // a capitalised ambiguous weekday inside a sentence is a name; at a sentence start or in capitals it is a day
    ['Llamar a Domingo mañana', { title: 'Llamar a Domingo', due: { date: '2026-03-11', time: null } }],
    ['Llamar DOMINGO', { title: 'Llamar', due: { date: '2026-03-15', time: null } }],
    ['Ir al cine\nDomingo a las 5', { title: 'Ir al cine', due: { date: '2026-03-15', time: '05:00' } }],
    ['¿Domingo? Cena', { due: { date: '2026-03-15', time: null } }],
    ['Fiesta (Domingo)', { due: null }],
    // only a time that is accepted counts as what may follow the day
    ['Cena domingo de las 5', { title: 'Cena', due: { date: '2026-03-15', time: '05:00' } }],
    ['Cena domingo de las 5 personas', { due: null, title: 'Cena domingo de las 5 personas' }],
    ['Cena domingo 5 personas', { due: null }],
  ]);
});

describe('Portuguese', () => {
  table('pt-BR', [
    ['Ligar amanhã às 15:00', { title: 'Ligar', due: { date: '2026-03-11', time: '15:00' } }],
    ['Academia toda segunda e quarta', { recurrence: { freq: 'weekly', byWeekday: [1, 3] } }],
    ['Relatório até sexta', { deadline: { date: '2026-03-13', time: null } }],
    ['Pagar todo dia 10', { recurrence: { freq: 'monthly', byMonthDay: 10 }, due: { date: '2026-03-10', time: null } }],
    ['Limpar quinzenalmente', { recurrence: { freq: 'weekly', interval: 2 } }],
    ['Festa dia 25 de dezembro', { due: { date: '2026-12-25', time: null } }],
    ['Segunda chance', { due: null }],
    ['Reunião Sexta às 10', { title: 'Reunião Sexta', due: { date: '2026-03-11', time: '10:00' } }],
    ['Reunião. Sexta às 10', { due: { date: '2026-03-13', time: '10:00' } }],
  ]);
});

describe('Italian', () => {
  table('it', [
    ['Relazione entro dicembre', { title: 'Relazione', deadline: { date: '2026-12-31', time: null }, due: null }],
    ['Palestra il lunedì', { recurrence: { freq: 'weekly', byWeekday: [1] } }],
    ['Palestra il lunedì prossimo', { recurrence: null, due: { date: '2026-03-16', time: null } }],
    ['Chiamare domani alle 15', { due: { date: '2026-03-11', time: '15:00' } }],
    ['Cena stasera alle 8', { due: { date: '2026-03-10', time: '20:00' } }],
    ['Correre ogni 2 giorni', { recurrence: { freq: 'daily', interval: 2 } }],
    ['Pagare il 5 di ogni mese', { recurrence: { freq: 'monthly', byMonthDay: 5 } }],
    ['Esame il 3 aprile', { due: { date: '2026-04-03', time: null } }],
    ["Pranzo ogni lunedì fino all'8 maggio", { title: 'Pranzo', recurrence: { byWeekday: [1], until: '2026-05-08' } }],
    ['Pranzo con Domenica', { due: null }],
    ['Pranzo la Domenica', { recurrence: null, due: null }],
  ]);
});

describe('Vietnamese', () => {
  table('vi', [
    ['Tập gym mỗi thứ 2,4,6', { title: 'Tập gym', recurrence: { freq: 'weekly', byWeekday: [1, 3, 5] } }],
    ['Họp ngày mai lúc 9h', { title: 'Họp', due: { date: '2026-03-11', time: '09:00' } }],
    ['Họp 8h tối mai', { due: { date: '2026-03-11', time: '20:00' } }],
    ['Nộp báo cáo trước thứ 6', { deadline: { date: '2026-03-13', time: null } }],
    ['Chạy bộ hằng ngày', { recurrence: { freq: 'daily', interval: 1 } }],
    ['Họp hàng tuần sau', { recurrence: null }],
    ['Đọc sách 3 ngày nữa', { due: { date: '2026-03-13', time: null } }],
    ['Trả tiền ngày 5 hằng tháng', { recurrence: { freq: 'monthly', byMonthDay: 5 } }],
    ['Họp tuần sau', { due: { date: '2026-03-16', time: null } }],
    ['Làm việc các ngày làm việc', { recurrence: { freq: 'weekdays' } }],
    // cn counts only after a day lead or before a time, part of day, next or this word
    ['Họp cn lúc 9', { due: { date: '2026-03-15', time: '09:00' } }],
    ['Họp cn 9h', { due: { date: '2026-03-15', time: '09:00' } }],
    ['Họp cn vào', { due: null }],
  ]);

  it('reads decomposed accents and maps positions back to the typed text', () => {
    const typed = 'Họp ngày mai lúc 9h'.normalize('NFD');
    const r = parseTaskInput(typed, { now: NOW, language: 'vi' });
    expect(r.due).toEqual({ date: '2026-03-11', time: '09:00' });
    expect(r.title).toBe('Họp'.normalize('NFD'));
    for (const m of r.matches) expect(typed.slice(m.start, m.end)).toBe(m.text);
  });
});

describe('Japanese', () => {
  table('ja', [
    ['ジム 毎週月水金', { title: 'ジム', recurrence: { freq: 'weekly', interval: 1, byWeekday: [1, 3, 5] } }],
    ['レポート 明日15時まで', { title: 'レポート', deadline: { date: '2026-03-11', time: '15:00' }, due: null }],
    ['会議 明日の午後3時', { title: '会議', due: { date: '2026-03-11', time: '15:00' } }],
    ['歯医者 ３月２０日 １０：３０', { due: { date: '2026-03-20', time: '10:30' } }],
    ['掃除 隔週土曜日', { recurrence: { freq: 'weekly', interval: 2, byWeekday: [6] } }],
    ['家賃 毎月25日', { recurrence: { freq: 'monthly', byMonthDay: 25 }, due: { date: '2026-03-25', time: null } }],
    ['薬 毎日 5月末まで', { recurrence: { freq: 'daily', until: '2026-05-31' } }],
    ['薬 毎日 全10回', { recurrence: { freq: 'daily', until: '2026-03-19' } }],
    ['旅行 来週の金曜', { due: { date: '2026-03-20', time: null } }],
    ['電話 3日後', { due: { date: '2026-03-13', time: null } }],
    ['通院 2月30日', { due: null }],
    ['日本語の本を読む', { due: null, recurrence: null, title: '日本語の本を読む' }],
    ['買い物 今夜7時 #家', { title: '買い物', due: { date: '2026-03-10', time: '19:00' }, tags: ['家'] }],
  ]);
});
