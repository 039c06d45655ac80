import type { TranslationTable } from '../../types';

export default {
  'deadlinePace.notStarted': '未着手',
  'deadlinePace.onCourse': '順調',
  'deadlinePace.late': 'このペースでは{late} · {rate}必要',
  'deadlinePace.lateBy': { other: '{count}日遅れ' },
  'deadlinePace.perDay': { other: '1日あたり{count}' },
  'deadlinePace.perDayUnit': '1日あたり{amount}',
  'deadlinePace.risk': 'このペースでは「{title}」は{late}になります',
  'deadlinePace.daysLeft': { other: '残り{count}日' },
  'deadlinePace.movedPast': '締め切り（{deadline}）より後に予定されています',
  'deadlinePace.movedPastMany': { other: '{count}件のタスクが締め切りより後に予定されています' },
} satisfies TranslationTable;
