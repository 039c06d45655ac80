import type { TranslationTable } from '../../types';

export default {
  'several.name': 'Đặt tên cho chúng thế nào?',
  'several.namePlaceholder': 'Chương',
  'several.nameHint': 'Dấu # trong tên sẽ thành số thứ tự; nếu không có, số sẽ được thêm vào cuối.',
  'several.howMany': 'Bao nhiêu?',
  'several.startAt': 'Bắt đầu đếm từ',
  'several.dated': 'Xếp ngày trước một ngày kết thúc',
  'several.start': 'Bắt đầu',
  'several.finish': 'Kết thúc',
  'several.weekdaysOnly': 'Chỉ ngày thường',
  'several.noDays': 'Không còn ngày nào để xếp chúng. Hãy chọn ngày kết thúc muộn hơn.',
  'several.added': { other: 'Đã thêm {count} công việc vào {list}.' },
  'several.subtasksTitle': 'Thêm nhiều việc con',
  'several.addSeveral': 'Thêm nhiều…',
  'several.addedSubtasks': { other: 'Đã thêm {count} việc con.' },
} satisfies TranslationTable;
