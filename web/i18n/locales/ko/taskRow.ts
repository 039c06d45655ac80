import type { TranslationTable } from '../../types';

export default {
  'taskRow.complete': '“{title}” 완료',
  'taskRow.reopen': '“{title}” 다시 열기',
  'taskRow.untitled': '제목 없음',
  'taskRow.subtasksFirst': '하위 할 일을 먼저 완료하세요',
  'taskRow.targetReached': '목표 달성',
  'taskRow.completed': '할 일 완료',
  'taskRow.readyNow': '이제 시작 가능: “{title}”',
  'taskRow.after': '“{title}” 다음',
  'taskRow.afterHint': '그 할 일이 끝날 때까지 기다립니다',
  'taskRow.laterHint': '그때까지 미룸',
  'taskRow.repeats': '반복',
  'taskRow.reminder': '미리 알림 있음',
  'taskRow.hasNotes': '메모 있음',
  'taskRow.progress': '진행률 {percent}%',
  'taskRow.focused': '{minutes}분 집중',
  'taskRow.focusedOf': '약 {minutes2}분 중 {minutes}분 집중',
  'taskRow.comments': { other: '댓글 {count}개' },
  'taskRow.session': '세션 {range}',
  'taskRow.nextSession': '다음 세션 {when}',
  'taskRow.files': { other: '파일 {count}개' },
} satisfies TranslationTable;
