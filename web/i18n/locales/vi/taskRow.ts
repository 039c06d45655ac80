import type { TranslationTable } from '../../types';

export default {
  'taskRow.complete': 'Hoàn thành “{title}”',
  'taskRow.reopen': 'Mở lại “{title}”',
  'taskRow.untitled': 'Không có tiêu đề',
  'taskRow.subtasksFirst': 'Hãy hoàn thành các công việc con trước',
  'taskRow.targetReached': 'Đã đạt mục tiêu',
  'taskRow.completed': 'Đã hoàn thành công việc',
  'taskRow.readyNow': 'Có thể làm ngay: “{title}”',
  'taskRow.after': 'Sau “{title}”',
  'taskRow.afterHint': 'Chờ đến khi việc đó xong',
  'taskRow.laterHint': 'Hoãn đến lúc đó',
  'taskRow.repeats': 'Lặp lại',
  'taskRow.reminder': 'Có lời nhắc',
  'taskRow.hasNotes': 'Có ghi chú',
  'taskRow.progress': 'Tiến độ {percent}%',
  'taskRow.focused': 'Tập trung {minutes} phút',
  'taskRow.focusedOf': 'Tập trung {minutes} phút trên khoảng {minutes2} phút',
  'taskRow.comments': { other: '{count} bình luận' },
  'taskRow.session': 'Phiên {range}',
  'taskRow.nextSession': 'Phiên tiếp theo {when}',
  'taskRow.files': { other: '{count} tệp' },
} satisfies TranslationTable;
